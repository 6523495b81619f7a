/*
 * Builds the panels in which a run hands out its rewards: the card choice, three blessing windows
 * and the item reward. The blessing windows share one builder and differ in title, hint, number of
 * places and whether a price is shown. The card and reward panels also carry a Popup; the blessing
 * windows get none here. Each panel is filled with its children and hidden first, and only then
 * given the component that runs it, so that component is always added to an inactive node with its
 * children complete.
 */
#include "game/scene/RewardPanelsScene.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TypingText.h"
#include "game/frame/Popup.h"
#include "game/scene/SceneKit.h"
#include "game/ui/BossAwardPanel.h"
#include "game/ui/CardWindow.h"
#include "game/ui/UpgradeWindow.h"
#include "game/ui/UpgradeWindow2.h"
#include "game/ui/UpgradeWindow3.h"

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

using scene::kInkSoft;
// White at 0.6 alpha, so an empty slot looks fainter than a filled one would at full colour.
constexpr Color kDimmed{1, 1, 1, 0.6f};

// A label whose text is typed out; the panels set it through the typing text.
engine::ui::Text* TypedLabel(engine::Node& n, float size, Color color, TextAnchor align = TextAnchor::MiddleCenter) {
    // The label starts empty and shares its node with the typing component, which at 40 characters
    // a second needs two seconds for a text of 80.
    auto* t = Label(n, "", size, color, align);
    n.AddComponent<engine::ui::TypingText>()->charactersPerSecond = 40;
    return t;
}

// The title is placed 88 below the top edge whatever the height: a window 780 high has it at y =
// 302.
engine::Node* Window(engine::Node& game, const std::string& name, Vec2 pos, Vec2 size, const std::string& art,
                     const std::string& title) {
    engine::Node* w = Place(game, name, pos, size);
    Picture(*w, art, true);
    Label(*Place(*w, "Title", {0, size.y / 2 - 88}, {900, 80}), title, 52, kInk)->bold = true;
    return w;
}

// Item reward: three framed slots in a row, the description under them, the bonus banner in the
// title's corner and the two refresh buttons at the foot.
void BuildBossAwardPanel(engine::Node& game) {
    // An existing "MovePanel" is used again and a new one is made only when there is none, so the
    // reward panel is a grandchild of the run's node, unlike the other windows here.
    engine::Node* moving = game.FindChild("MovePanel");
    if (!moving) moving = scene::Fill(game, "MovePanel");
    engine::Node* panel = Place(*moving, "BossAwardPanel", {0, 40}, {1500, 900});
    Picture(*panel, "ui/reward_board", true);
    // As wide as the light band of its ribbon.
    engine::Node* title = Place(*panel, "Tittle", {0, 362}, {640, 90});
    TypedLabel(*title, 56, kInk)->bold = true;

    engine::Node* slots = Place(*panel, "AwardPanel", {0, 90}, {1400, 420});
    for (int i = 0; i < 3; ++i) {
        const float x = (i - 1) * 440.f;
        Picture(*Place(*slots, "Frame (" + std::to_string(i) + ")", {x, 40}, {320, 320}), "ui/reward_slot");
        // The frame is a sibling behind the slot and not its parent, so the slot's tint leaves it
        // alone. At 320 against 220 it shows 50 on each side.
        engine::Node* slot = Place(*slots, "Image (" + std::to_string(i) + ")", {x, 40}, {220, 220});
        Picture(*slot, "ui/reward_slot_empty", true)->color = kDimmed;
        slot->AddComponent<engine::ui::Button>();
        // These two hang below the slot as its children. The type line ends at 90 + 40 - 264 =
        // -134 on the panel, just above the description, which begins at -163; larger slots or
        // texts would run into it.
        Label(*Place(*slot, "Name", {0, -198}, {420, 56}), "", 40, kInk)->bold = true;
        Label(*Place(*slot, "Type", {0, -244}, {420, 40}), "", 30, kInkSoft);
    }

    engine::Node* des = Place(*panel, "DesBack", {0, -248}, {1260, 170});
    Picture(*des, "ui/reward_des_back");
    // The text is a sibling of its backing, with a margin of 30 at the sides and 10 above and
    // below, so the two must be moved together.
    engine::Node* desText = Place(*panel, "Des", {0, -248}, {1200, 150});
    TypedLabel(*desText, 34, kInk, TextAnchor::UpperLeft)->lineSpacing = 1.1f;

    engine::Node* bonus = Place(*panel, "Bonus", {560, 362}, {300, 110});
    Picture(*bonus, "ui/reward_bonus");
    TypedLabel(*Place(*bonus, "Text", {0, 4}, {280, 90}), 40, Color::White())->bold = true;
    bonus->SetActive(false);

    // This button and "Refresh2" have the same place and size. Both start hidden, and showing both
    // would leave the later one covering the first.
    engine::Node* refresh = Place(*panel, "Refresh", {0, -395}, {420, 110});
    Picture(*refresh, "ui/reward_refresh_advert", true);
    refresh->AddComponent<engine::ui::Button>();
    Label(*Place(*refresh, "Text", {-60, 0}, {200, 90}), "刷新", 42, Color::White())->bold = true;
    Label(*Place(*refresh, "des", {110, 0}, {200, 90}), "本场剩余刷新\n（2 / 2）", 24, kParchment);
    refresh->SetActive(false);
    engine::Node* refresh2 = Place(*panel, "Refresh2", {0, -395}, {420, 110});
    Picture(*refresh2, "ui/reward_refresh_free", true);
    refresh2->AddComponent<engine::ui::Button>();
    Label(*Place(*refresh2, "Text", {0, 0}, {380, 90}), "免费刷新", 42, Color::White())->bold = true;
    refresh2->SetActive(false);

    // Popup goes on while the panel is active; BossAwardPanel follows after it is hidden.
    panel->AddComponent<Popup>();
    panel->SetActive(false);
    panel->AddComponent<BossAwardPanel>();
}

// One card: a coloured head band over a parchment face that carries the icon, name and text.
void BuildCard(engine::Node& parent, int n, float x) {
    engine::Node* card = Place(parent, "Card " + std::to_string(n), {x, 0}, {440, 660});
    engine::Node* top = Place(*card, "Top", {0, 250}, {440, 160});
    Picture(*Place(*top, "Background (Color)", {0, 0}, {440, 160}), "ui/card_top");
    // The lower part reaches up to y = 250 while the head band covers 170 to 330. Being the later
    // sibling, it hides the band's lower half and leaves 80 visible.
    engine::Node* bottom = Place(*card, "Bottom", {0, -40}, {440, 580});
    // Both parts have a child with this same name, so a lookup has to go through "Top" or "Bottom"
    // first.
    engine::Node* face = Place(*bottom, "Background (Color)", {0, 0}, {440, 580});
    Picture(*face, "ui/card_face", true);
    // The button belongs to the face, not to the card node, so code that wants the press must go
    // down to it.
    face->AddComponent<engine::ui::Button>();
    Picture(*Place(*face, "Frame", {0, 150}, {230, 230}), "ui/card_icon_frame");
    Place(*face, "Image", {0, 150}, {180, 180})->AddComponent<engine::ui::Image>();
    Label(*Place(*face, "Name", {0, 0}, {380, 64}), "", 46, kInk)->bold = true;
    auto* des = Label(*Place(*face, "Des", {0, -150}, {360, 210}), "", 32, kInkSoft, TextAnchor::UpperCenter);
    des->lineSpacing = 1.1f;
}

void BuildCardWindow(engine::Node& game) {
    engine::Node* window = Place(game, "CardWindow", {0, -20}, {1600, 920});
    Label(*Place(*window, "Title", {0, 370}, {900, 80}), "选择一张卡牌", 60, kParchment)->bold = true;
    engine::Node* cards = Place(*window, "GameObject", {0, -20}, {1500, 700});
    // Card names count from 1 while the positions count from 0: "Card 1" stands at -500 and "Card
    // 3" at 500, with gaps of 60 between them.
    for (int i = 0; i < 3; ++i) BuildCard(*cards, i + 1, (i - 1) * 500.f);
    PictureButton(*window, "Update", {0, -410}, {320, 100}, "ui/skill_button_orange", "换一批");
    window->AddComponent<Popup>();
    window->SetActive(false);
    window->AddComponent<CardWindow>();
}

// A blessing's button: icon, text and, for the windows that sell, its price with a coin.
void BuildBlessingButton(engine::Node& buttons, int k, float x, bool priced) {
    engine::Node* b = Place(buttons, "Button (" + std::to_string(k) + ")", {x, 0}, {340, 440});
    Picture(*b, "ui/blessing_button", true);
    b->AddComponent<engine::ui::Button>();
    // The text takes five lines between the icon and the price.
    Picture(*Place(*b, "Frame", {0, 122}, {170, 170}), "ui/card_icon_frame");
    Place(*b, "Image", {0, 122}, {134, 134})->AddComponent<engine::ui::Image>();
    // The heights are tight: the icon frame ends at 37, the text runs from 34 to -136 and the
    // plate begins at -140. A taller text box would touch one of them.
    auto* des = Label(*Place(*b, "Des", {0, -51}, {310, 170}), "", 30, kInk, TextAnchor::UpperCenter);
    des->lineSpacing = 1.1f;
    if (!priced) {
        // What the press does, where the others show the price.
        Picture(*Place(*b, "ActionBack", {0, -172}, {260, 64}), "ui/skill_plate");
        Label(*Place(*b, "Action", {0, -172}, {240, 56}), "献祭", 36, kParchment)->bold = true;
        // An unpriced button ends here and has no "Gold" node, so code for that window must not
        // count on finding one.
        return;
    }
    Picture(*Place(*b, "GoldBack", {0, -172}, {260, 64}), "ui/skill_plate");
    engine::Node* gold = Place(*b, "Gold", {20, -172}, {180, 56});
    Label(*gold, "", 40, kGold, TextAnchor::MiddleLeft)->bold = true;
    // The coin is a child of the price, so it moves and hides with it. At -118 it stands just left
    // of the label's edge at -90.
    Picture(*Place(*gold, "Coin", {-118, 0}, {48, 48}), "ui/coin_gold");
}

engine::Node* BuildBlessingWindow(engine::Node& game, const std::string& name, const std::string& title,
                                  const std::string& hint, int shown, bool priced) {
    engine::Node* w = Window(game, name, {0, -60}, {1560, 780}, "ui/blessing_window", title);
    Label(*Place(*w, "Hint", {0, 210}, {1300, 44}), hint, 30, kInkSoft);
    engine::Node* row = Place(*w, "Button", {0, -50}, {1500, 460});
    // Four buttons always; a window that offers three centres them and keeps the fourth hidden.
    for (int k = 0; k < 4; ++k) {
        // The row is centred on the places offered: four give -570, -190, 190 and 570, three give
        // -380, 0 and 380. With three, the fourth button goes to 0, where it would cover the
        // middle one if shown.
        const float x = k < shown ? (k - (shown - 1) / 2.f) * 380.f : 0.f;
        BuildBlessingButton(*row, k, x, priced);
    }
    // The exit button is a child of the row, so its height counts from the row's centre at -50 and
    // comes to 330 on the window.
    PictureButton(*row, "Exit", {680, 380}, {84, 84}, "ui/skill_button_close");
    w->SetActive(false);
    return w;
}

}  // namespace

void BuildRewardPanels(engine::Node& game) {
    BuildCardWindow(game);
    BuildBlessingWindow(game, "UpgradeWindow", "神像的祝福", "花费金币获得祝福，可重复购买，价格逐次上涨", 4, true)
        ->AddComponent<UpgradeWindow>();
    // The buttons of this window show an action in place of a price, so the cost is told in the
    // hint.
    engine::Node* second =
        BuildBlessingWindow(game, "UpgradeWindow2", "献祭技能", "献出一个技能，永久保留它的效果（花费3000金币）", 4, false);
    second->AddComponent<UpgradeWindow2>();
    engine::Node* third = BuildBlessingWindow(game, "UpgradeWindow3", "稀有祝福", "从三个稀有祝福中购买，可重复购买", 3, true);
    // Refresh hangs on the window itself, not in the "Button" row like "Exit". Its top at -275
    // just clears the blessing buttons, which end at -270.
    PictureButton(*third, "Refresh", {0, -320}, {440, 90}, "ui/skill_button_orange", "刷新（500金币）");
    third->AddComponent<UpgradeWindow3>();
    BuildBossAwardPanel(game);
}

}  // namespace tarnwick
