/*
 * Builds the skill bar, the skill offer, the forget and description windows and the cheat panel as
 * trees of named nodes. A window's own component is attached once its children exist, and the
 * builders return it, but BuildSkillPanels drops the results, so nothing here connects the windows
 * to one another. The bar stays active while its slots start hidden. The offer, forget and
 * description windows start inactive, and the cheat panel is merely off screen.
 */
#include "game/scene/SkillPanelsScene.h"

#include <string>
#include <tuple>

#include "engine/assets/AssetCatalogue.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/frame/Popup.h"
#include "game/scene/SceneKit.h"
#include "game/skills/SkillPanels.h"
#include "game/skills/SkillWindow.h"

namespace tarnwick {

namespace {

using engine::Color;
using engine::Vec2;
using engine::ui::TextAnchor;

using scene::kGold;
using scene::kInk;
using scene::kParchment;
using scene::Label;
using scene::Picture;
using scene::PictureButton;
using scene::Place;
constexpr Color kMana{0.45f, 0.72f, 1, 1};
constexpr Color kBlood{1, 0.45f, 0.4f, 1};
constexpr Color kCoin{1, 0.86f, 0.3f, 1};
// Offers are 240 wide and 320 apart. They sit left of centre to leave the right side to the bonus
// button: the last offer ends at 240 and the bonus starts at 310.
constexpr float kOfferX[3] = {-520, -200, 120};

// One slot of the bar. Children, back to front: the press button, the icon, the cool-down sweep,
// the not-enough-mana veil, the texts, and the forget button on top.
void BuildSlot(engine::Node& bar, int i) {
    constexpr float kSize = 200;
    // The 1.5 centres a row of four: x is -360, -120, 120 and 360, which fills the bar's width of
    // 960. A different slot count needs a different offset. Indexes count from 0 but names from 1.
    engine::Node* slot = Place(bar, "Skill_" + std::to_string(i + 1), {(i - 1.5f) * 240, 0}, {kSize, kSize});

    engine::Node* bg = Place(*slot, "BG", {0, 0}, {kSize, kSize});
    // The press area of the slot. The pictures laid over it are made without taking hits, apart
    // from the forget button, so a press on the icon or the veil still lands here.
    Picture(*bg, "ui/skill_slot", true);
    bg->AddComponent<engine::ui::Button>();
    bg->AddComponent<Test_SkillButton>();

    Picture(*Place(*slot, "Image", {0, 16}, {124, 124}), "ui/skill_slot_empty");

    engine::Node* mask = Place(*slot, "mask", {0, 0}, {kSize - 16, kSize - 16});
    auto* maskImage = Picture(*mask, "ui/skill_cooldown");
    // Radial filling turns the picture into a clock-like sweep. At 0 nothing of it is drawn, and
    // the node is hidden as well until it is needed.
    maskImage->type = engine::ui::Image::Type::Filled;
    maskImage->fillMethod = engine::ui::Image::FillMethod::Radial360;
    maskImage->fillAmount = 0;
    mask->SetActive(false);

    engine::Node* inMP = Place(*slot, "InMP", {0, 0}, {kSize - 16, kSize - 16});
    Picture(*inMP, "ui/skill_inmp");
    inMP->SetActive(false);

    // A dark strip keeps the figures readable over any icon.
    Picture(*Place(*slot, "Plate", {0, -68}, {176, 42}), "ui/skill_plate");
    Picture(*Place(*slot, "LevelTag", {-58, 78}, {92, 44}), "ui/skill_level_tag");
    Label(*Place(*slot, "Level", {-58, 78}, {92, 44}), "Lv.1", 28, kInk)->bold = true;

    engine::Node* name = Place(*slot, "Name", {0, -128}, {240, 48});
    Label(*name, "", 34, kParchment)->bold = true;

    // Each cost carries the mark of what it spends, hidden with it.
    engine::Node* spend = Place(*slot, "Spend", {44, -68}, {80, 40});
    for (auto [name, color, mark] :
         {std::tuple{"MP", kMana, "ui/skill_cost_mp"}, std::tuple{"HP", kBlood, "ui/skill_cost_hp"},
          std::tuple{"Gold", kCoin, "ui/skill_cost_gold"}}) {
        // The three costs share one place, so they are readable only when a single one is shown.
        engine::Node* cost = Place(*spend, name, {21, 0}, {54, 40});
        Label(*cost, "", 30, color, TextAnchor::MiddleLeft)->bold = true;
        Picture(*Place(*cost, "Mark", {-43, 0}, {28, 28}), mark);
    }

    // The figure is right-aligned and ends at 40, exactly where the left-aligned unit begins, so
    // the two stay together however many digits there are.
    engine::Node* damage = Place(*slot, "Damage", {-36, -70}, {120, 40});
    Label(*Place(*damage, "Num", {-10, 0}, {100, 40}), "", 30, Color::White(), TextAnchor::MiddleRight)
        ->bold = true;
    Label(*Place(*damage, "Unit", {52, 0}, {24, 40}), "", 26, kGold, TextAnchor::MiddleLeft)->bold = true;

    PictureButton(*slot, "Close", {82, 82}, {64, 64}, "ui/skill_forget");

    // The bar is drawn by the cool-down sweep.
    auto* progress = slot->AddComponent<engine::ui::ProgressBar>();
    // The fill is set first, so the bar already has its image when its value is put to 0.
    progress->fill = maskImage;
    progress->SetValue(0);
    auto* state = slot->AddComponent<SkillProgressBar>();
    state->progressBar = progress;
    // The whole slot is hidden at first, while the bar around it stays active.
    slot->SetActive(false);
}

// Hangs from the middle of the bottom edge, 210 above it, so it keeps its distance from the bottom
// at any screen height. SkillWindow is attached after the slots, which are therefore there from
// its start.
SkillWindow* BuildSkillBar(engine::Node& game) {
    engine::Node* bar = game.CreateChild("SkillWindow");
    auto& r = bar->EnsureRect();
    r.anchorMin = r.anchorMax = {0.5f, 0};
    r.anchoredPosition = {0, 210};
    r.sizeDelta = {960, 240};
    for (int i = 0; i < SkillWindow::kSlots; ++i) BuildSlot(*bar, i);
    return bar->AddComponent<SkillWindow>();
}

// It stands clear of the skill bar: a replacement is picked on the bar's forget buttons while the
// offer stays open.
ChooseSkillPanel* BuildOfferPanel(engine::Node& game) {
    engine::Node* panel = Place(game, "ChooseSkillPanel", {0, 175}, {1500, 700});
    Picture(*panel, "ui/skill_offer_panel", true);
    Label(*Place(*panel, "Title", {0, 292}, {900, 70}), "选择技能", 52, kInk)->bold = true;

    engine::Node* offers = Place(*panel, "SkillPanel", {0, 122}, {1300, 280});
    // An offer is pressed through its "Frame", which lies over the board and carries the Button.
    // The icon is drawn above the frame but takes no hits, so it does not block the press.
    for (int i = 0; i < 3; ++i) {
        engine::Node* offer = Place(*offers, "Skill_" + std::to_string(i + 1), {kOfferX[i], 0}, {240, 240});
        engine::Node* board = Place(*offer, "Board", {0, 0}, {240, 240});
        Picture(*Place(*board, "Board", {0, 0}, {240, 240}), "ui/skill_offer_board");
        Picture(*Place(*board, "Frame", {0, 0}, {240, 240}), "ui/skill_offer_frame", true);
        board->FindChild("Frame")->AddComponent<engine::ui::Button>();
        Picture(*Place(*offer, "Image", {0, 0}, {150, 150}), "ui/skill_slot_empty");
    }
    // One marker serves the three offers and starts on the first. It is 290 wide around an offer
    // of 240, so it shows 25 on either side.
    Picture(*Place(*offers, "Frame", {kOfferX[0], 0}, {290, 290}), "ui/skill_offer_marker");

    engine::Node* des = Place(*panel, "Description", {0, -168}, {1320, 290});
    auto* desText = Label(*des, "", 32, kInk, TextAnchor::UpperLeft);
    desText->lineSpacing = 1.1f;

    // Only one of the two bonuses is ever offered, so they share a place.
    for (auto [name, art, caption] : {std::tuple{"Close_GetHP", "ui/skill_bonus_hp", "生命上限"},
                                      std::tuple{"Close_GetMP", "ui/skill_bonus_mp", "法力上限"}}) {
        // Both bonuses have the same children, "Text" for the caption and "GoldDes" for the
        // amount, so they can be handled alike.
        engine::Node* b = Place(*panel, name, {500, 122}, {380, 100});
        Picture(*b, art, true);
        b->AddComponent<engine::ui::Button>();
        // Between the button's drop or heart mark and the amount.
        Label(*Place(*b, "Text", {-22, 0}, {170, 80}), caption, 38, Color::White())->bold = true;
        Label(*Place(*b, "GoldDes", {125, 0}, {120, 80}), "+50", 40, kGold)->bold = true;
    }
    // Neither this window nor the description window gets a Popup; of the windows built here, the
    // forget window alone does.
    panel->SetActive(false);
    return panel->AddComponent<ChooseSkillPanel>();
}

// Asks for confirmation before a skill is forgotten. The sentence sits in a "Text" node inside
// another "Text" node, so a lookup has to go down two levels.
ForgetSkillWindow* BuildForgetWindow(engine::Node& game) {
    engine::Node* window = Place(game, "ForgetSkillWindow", {0, 60}, {960, 520});
    Picture(*window, "ui/skill_window", true);
    Label(*Place(*window, "Title", {0, 200}, {700, 70}), "遗忘技能", 50, kInk)->bold = true;
    engine::Node* text = Place(*window, "Text", {0, 50}, {820, 150});
    Label(*Place(*text, "Text", {0, 0}, {820, 150}), "即将遗忘掉 ", 44, kInk);
    engine::Node* buttons = Place(*window, "Button", {0, 0}, {960, 520});
    // Replaces the fixed rect from Place with one stretched over the window. The size is the same
    // 960 by 520 for now, but it follows the window if that changes.
    buttons->EnsureRect().anchorMin = {0, 0};
    buttons->EnsureRect().anchorMax = {1, 1};
    buttons->EnsureRect().sizeDelta = {0, 0};
    PictureButton(*buttons, "Close", {440, 220}, {84, 84}, "ui/skill_button_close");
    PictureButton(*buttons, "Orange", {-200, -160}, {300, 100}, "ui/skill_button_orange", "取消");
    PictureButton(*buttons, "Green", {200, -160}, {300, 100}, "ui/skill_button_green", "确认");
    window->SetActive(false);
    window->AddComponent<Popup>();
    return window->AddComponent<ForgetSkillWindow>();
}

// Shows one skill: icon and toggle on the left, name and cost beside them, the description below.
// The texts start empty and the icon as an empty slot.
SkillDesPanel* BuildDescriptionPanel(engine::Node& game) {
    engine::Node* panel = Place(game, "SkillDesPanel", {0, 150}, {1200, 740});
    Picture(*panel, "ui/skill_des_window", true);
    Picture(*Place(*panel, "IconFrame", {-430, 200}, {230, 230}), "ui/skill_slot");
    Picture(*Place(*panel, "ItemIcon", {-430, 206}, {160, 160}), "ui/skill_slot_empty");
    Label(*Place(*panel, "Name", {90, 270}, {780, 90}), "", 60, kInk, TextAnchor::MiddleLeft)->bold = true;
    Label(*Place(*panel, "Cost", {90, 160}, {780, 110}), "", 36, scene::kInkSoft,
          TextAnchor::UpperLeft);
    // Room for a description and its three tier lines.
    engine::Node* back = Place(*panel, "ItemBackground", {0, -125}, {1080, 270});
    // The block runs from 10 down to -260, between the toggle's lower edge at 14 and the foot
    // buttons' upper edge at -262. It cannot grow without moving one of them.
    Picture(*back, "ui/skill_des_back");
    Label(*Place(*back, "Des", {0, 0}, {1040, 250}), "", 32, kInk, TextAnchor::UpperLeft);

    engine::Node* toggle = Place(*panel, "Toggle", {-430, 42}, {230, 56});
    Picture(*toggle, "ui/skill_toggle_back", true);
    engine::Node* check = Place(*toggle, "Checkmark", {-86, 0}, {40, 40});
    Picture(*check, "ui/skill_toggle_check");
    Label(*Place(*toggle, "Label", {24, 0}, {160, 56}), "自动释放", 30, kInk);
    // The Toggle is on the whole strip, whose back takes the hits, so pressing the label works as
    // well as pressing the tick.
    toggle->AddComponent<engine::ui::Toggle>()->checkmark = check;

    engine::Node* buttons = Place(*panel, "Button", {0, 0}, {1200, 740});
    PictureButton(*buttons, "Close", {560, 330}, {84, 84}, "ui/skill_button_close");
    PictureButton(*buttons, "Orange", {-200, -312}, {300, 100}, "ui/skill_button_orange", "返回");
    PictureButton(*buttons, "Green", {200, -312}, {300, 100}, "ui/skill_button_green", "知道了");
    panel->SetActive(false);
    return panel->AddComponent<SkillDesPanel>();
}

// Off screen to the left until OpenCheat slides it in.
void BuildCheatPanel(engine::Node& game) {
    engine::Node* panel = game.CreateChild("Test_GetSkill");
    auto& r = panel->EnsureRect();
    // Anchored to the parent's left edge with the pivot on the panel's own right edge, so at x 0
    // it lies wholly outside. Moving it right by its width of 480 brings it fully into view.
    r.anchorMin = r.anchorMax = {0, 0.5f};
    r.pivot = {1, 0.5f};
    r.sizeDelta = {480, 260};
    // No sprite is loaded: the image is a plain, slightly transparent colour.
    panel->AddComponent<engine::ui::Image>()->color = {0.1f, 0.1f, 0.14f, 0.85f};
    Label(*Place(*panel, "SkillField", {0, 60}, {440, 70}), "技能编号", 34, kParchment);
    Label(*Place(*panel, "ItemField", {0, -60}, {440, 70}), "道具编号", 34, kParchment);
    // The panel is never deactivated here; its position alone keeps it out of sight.
    panel->AddComponent<Test_GetSkill>();
}

}  // namespace

// The order of the calls is also the starting stacking order. The forget window comes after the
// offer and so lies above it, which matters because the offer stays open while a skill is being
// replaced.
void BuildSkillPanels(engine::Node& game) {
    BuildSkillBar(game);
    BuildOfferPanel(game);
    BuildForgetWindow(game);
    BuildDescriptionPanel(game);
    BuildCheatPanel(game);
}

}  // namespace tarnwick
