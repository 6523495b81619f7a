/*
 * Puts the seed button, the seed keypad and the daily run button on the home screen. BuildPanel
 * makes the keypad hidden and hands its SeedEntryPanel back through a reference, and
 * BuildSeedEntry then ties the seed button's press to that panel's Open. The keys get no listeners
 * here.
 */
#include "game/scene/SeedScene.h"

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frame/Popup.h"
#include "game/home/DailyRun.h"
#include "game/home/SeedEntryPanel.h"
#include "game/scene/SceneKit.h"

namespace tarnwick {

namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;
using scene::kGold;
using scene::kParchment;
using scene::Label;
using scene::Picture;
using scene::Place;

constexpr Color kRefusal{1.f, 0.55f, 0.45f, 1};
constexpr Color kShade{0.04f, 0.04f, 0.04f, 0.6f};
constexpr Vec2 kKey{190, 108};

// Differs from PictureButton in its parchment caption and free text size: digits use 52, the
// two-character words 40.
Node* Key(Node& keys, const std::string& name, Vec2 pos, const std::string& art, const std::string& caption,
          float size) {
    Node* n = Place(keys, name, pos, kKey);
    Picture(*n, art, true);
    n->AddComponent<engine::ui::Button>();
    Label(*Place(*n, "Text", {0, 0}, kKey), caption, size, kParchment)->bold = true;
    return n;
}

void BuildPanel(Node& home, SeedEntryPanel*& entry) {
    // Full screen: the shade under the board takes the presses meant for the home screen behind.
    Node* panel = scene::Fill(home, "SeedPanel");
    // The sprite is made from a colour on the spot, so the shade does not wait for the catalogue
    // as a Picture does.
    auto* shade = scene::Fill(*panel, "Shade")->AddComponent<engine::ui::Image>();
    shade->sprite = engine::render::Sprite::FromColor(kShade, 1);
    Picture(*Place(*panel, "Board", {0, 0}, {820, 960}), "ui/seed_board", true);
    Label(*Place(*panel, "Title", {0, 408}, {500, 70}), "输入种子", 52, kGold)->bold = true;
    scene::PictureButton(*panel, "Close", {360, 420}, {84, 84}, "ui/skill_button_close");
    Node* display = Place(*panel, "Display", {0, 290}, {700, 112});
    Picture(*display, "ui/seed_display");
    auto* shown = Label(*Place(*display, "Text", {0, 0}, {660, 100}), "", 52, kParchment);
    shown->bold = true;
    auto* message = Label(*Place(*panel, "Message", {0, 200}, {720, 50}), "", 30, kRefusal);

    Node* keys = Place(*panel, "Keys", {0, -90}, {700, 500});
    // A telephone's layout: 1 2 3 on top, 0 between clear and delete at the bottom.
    for (int d = 1; d <= 9; ++d) {
        // Digit 5 gives row 1 and column 1, so it stands at (0, 56); digit 9 gives row 2 and
        // column 2, at (220, -68). The bottom row below continues the same step: 180 - 3 * 124 =
        // -192.
        const int row = (d - 1) / 3, col = (d - 1) % 3;
        Key(*keys, "Key " + std::to_string(d), {static_cast<float>(col - 1) * 220.f, 180.f - row * 124.f},
            "ui/seed_key", std::to_string(d), 52);
    }
    Key(*keys, "Clear", {-220, -192}, "ui/seed_key_action", "清除", 40);
    Key(*keys, "Key 0", {0, -192}, "ui/seed_key", "0", 52);
    Key(*keys, "Delete", {220, -192}, "ui/seed_key_action", "删除", 40);

    scene::PictureButton(*panel, "Start", {0, -400}, {380, 104}, "ui/skill_button_green", "开始");
    panel->SetActive(false);
    panel->AddComponent<Popup>();
    // The display and message labels are passed on after the component is attached, while the
    // panel is still inactive.
    entry = panel->AddComponent<SeedEntryPanel>();
    entry->display = shown;
    entry->message = message;
}

}  // namespace

void BuildSeedEntry(Node& home) {
    // Beside the top strip, over the mode plate: a seed goes with the mode and difficulty chosen there.
    Node* button = Place(home, "SeedButton", {-60, 470}, {180, 88});
    Picture(*button, "ui/home_seed_button", true);
    button->AddComponent<engine::ui::Button>();
    Label(*Place(*button, "Text", {12, 0}, {120, 80}), "种子", 38, kParchment)->bold = true;

    SeedEntryPanel* entry = nullptr;
    BuildPanel(home, entry);
    // The listener belongs to the button and could outlive the panel. Holding the panel weakly
    // turns a late press into nothing instead of a call on a destroyed object.
    engine::Weak<SeedEntryPanel> weak(entry);
    button->GetComponent<engine::ui::Button>()->onClick.AddListener([weak] {
        if (SeedEntryPanel* e = weak.Get()) e->Open();
    });
}

void BuildDailyButton(Node& home) {
    // Left of the start button, so both ways into a run sit together.
    Node* daily = Place(home, "DailyButton", {-790, -100}, {300, 150});
    Picture(*daily, "ui/home_daily_button", true);
    daily->AddComponent<engine::ui::Button>();
    Label(*Place(*daily, "Text", {18, 24}, {240, 60}), "每日挑战", 44, kParchment)->bold = true;
    auto* dailyRun = daily->AddComponent<DailyRunButton>();
    // Starts empty on the lower half of the button, under the fixed caption, and is handed to the
    // DailyRunButton to fill.
    dailyRun->typeText = Label(*Place(*daily, "GameType", {0, -34}, {260, 44}), "", 30, kParchment);
}

}  // namespace tarnwick
