/*
 * Builds the interface under two existing children of the canvas, "Game" for the run and "Home"
 * for the home screen. BuildInterface fills the run's layer first (top bar, item buttons, reward
 * and omen panels), then the home layer, then the stop panels, which need both. Sibling order
 * decides what covers what, so the top bar and item buttons are moved to the bottom of the run's
 * layer and home to the top of the canvas. MainUI is added last, when the nodes are in place.
 */
#include "game/scene/InterfaceScene.h"

#include <string>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/Popup.h"
#include "game/scene/HomeScene.h"
#include "game/scene/CodexScene.h"
#include "game/scene/LockerScene.h"
#include "game/scene/RewardPanelsScene.h"
#include "game/scene/SceneKit.h"
#include "game/scene/StopPanelsScene.h"
#include "engine/ui/Canvas.h"
#include "game/ui/EnemyUpgradePanel.h"
#include "game/ui/SmallBehaviours.h"
#include "game/ui/MainUI.h"

namespace tarnwick {

namespace {

using engine::Vec2;

using scene::kParchment;
// Alpha of about 0.39, shared by the speed caption and the banana picture.
constexpr float kDimmed = 100.f / 255.f;

using scene::Fill;
using scene::Label;
using scene::Picture;
using scene::Place;

// With an empty caption no "Text" child is made, so a caller can put its own label or icons on the
// returned node, as the speed, banana and potion buttons do.
engine::Node* Button(engine::Node& parent, const std::string& name, Vec2 pos, Vec2 size,
                     const std::string& art, const std::string& caption = {}, float captionSize = 40) {
    engine::Node* n = Place(parent, name, pos, size);
    Picture(*n, art, true);
    n->AddComponent<engine::ui::Button>();
    if (!caption.empty()) Label(*Place(*n, "Text", {0, 0}, size), caption, captionSize, kParchment)->bold = true;
    return n;
}

// The omen step: a title and three cards that dissolve in, each with the group's name and its text.
void BuildOmenPanel(engine::Node& game) {
    engine::Node* panel = Fill(game, "EnemyUpgradePanel");
    panel->AddComponent<engine::ui::Image>()->color = {0.05f, 0.02f, 0.06f, 0.72f};
    // The backdrop takes raycasts, so a press beside the cards does not reach what lies under the
    // panel.
    panel->GetComponent<engine::ui::Image>()->raycastTarget = true;
    Label(*Place(*panel, "Title", {0, 410}, {1200, 110}), "恶兆降临", 76, {1, 0.42f, 0.38f, 1})->bold = true;
    Label(*Place(*panel, "Hint", {0, 320}, {1200, 60}), "选择一个恶兆，敌人将因此变强", 36, {0.95f, 0.85f, 0.8f, 1});
    for (int i = 0; i < 3; ++i) {
        // The centres fall at -520, 0 and 520; cards 440 wide leave gaps of 80.
        engine::Node* card = Place(*panel, "Image (" + std::to_string(i) + ")", {(i - 1) * 520.f, -60}, {440, 620});
        Picture(*card, "ui/omen_card", true);
        card->AddComponent<engine::ui::Button>();
        card->AddComponent<Test_Dissolve>();
        engine::Node* info = Place(*card, "Info", {0, 0}, {440, 620});
        // The group lets the name and text fade as one, apart from the card's own picture.
        info->AddComponent<engine::ui::CanvasGroup>();
        Label(*Place(*info, "Name", {0, 200}, {380, 80}), "", 46, {1, 0.86f, 0.55f, 1})->bold = true;
        auto* des = Label(*Place(*info, "Des", {0, -60}, {360, 360}), "", 34, kParchment);
        des->alignment = engine::ui::TextAnchor::UpperCenter;
    }
    // Added once the title and all three cards exist, and before the panel is hidden.
    panel->AddComponent<EnemyUpgradePanel>();
    panel->SetActive(false);
}

// Home: the screen itself, then the locker and shop pop-ups.
void BuildHome(engine::Node& home) {
    BuildHomeScreen(home);

    BuildLocker(home);
    BuildCodex(home);
}

// The run's top bar starts above the screen; the root slides it in when a run starts.
void BuildTopBar(engine::Node& game) {
    engine::Node* top = game.CreateChild("Top Panel");
    auto& r = top->EnsureRect();
    // The anchors span the parent's top edge and sizeDelta.x is 0, so the bar is as wide as its
    // parent at any resolution. With the pivot on the top edge, y = 400 puts the 150 high bar's
    // lower edge 250 above the screen.
    r.anchorMin = {0, 1};
    r.anchorMax = {1, 1};
    r.pivot = {0.5f, 1};
    r.sizeDelta = {0, 150};
    r.anchoredPosition = {0, 400};
    // Behind every panel of the run.
    top->SetSiblingIndex(0);
    Picture(*top, "ui/topbar_back");
    // Below a notch or rounded corners while screen adaptation is on, also once it has slid in.
    top->AddComponent<Test_ShowOutProgressBar>()->shiftOffset = true;
    engine::Node* speed = Button(*top, "SpeedButton", {700, -75}, {150, 110}, "ui/topbar_button");
    Label(*speed, "x2.5", 42, {1, 1, 1, kDimmed})->bold = true;
    Button(*top, "PropButton", {530, -75}, {150, 110}, "ui/topbar_button", "属性", 40);
    Button(*top, "BattleDataButton", {360, -75}, {150, 110}, "ui/topbar_button", "统计", 40);
}

void BuildItemButtons(engine::Node& game) {
    engine::Node* items = Place(game, "ItemButton", {-820, 420}, {200, 360});
    // Both anchors sit at the middle of the bottom edge, so 420 is counted upwards from there and
    // not from the centre.
    items->EnsureRect().anchorMin = items->EnsureRect().anchorMax = {0.5f, 0};
    // Index 0 already belongs to the top bar, so this has to run after BuildTopBar to land just
    // above it.
    items->SetSiblingIndex(1);
    engine::Node* banana = Button(*items, "BananaButton", {0, 90}, {150, 150}, "ui/item_button");
    Picture(*Place(*banana, "Banana", {0, 0}, {110, 110}), "ui/item_banana")->color.a = kDimmed;
    Label(*Place(*banana, "Count", {44, -50}, {80, 50}), "", 36, kParchment)->bold = true;
    banana->SetActive(false);
    engine::Node* potion = Button(*items, "PotionButton", {0, -90}, {150, 150}, "ui/item_button");
    Place(*potion, "Icon", {0, 0}, {110, 110})->AddComponent<engine::ui::Image>();
    potion->SetActive(false);
}

}  // namespace

void BuildInterface(engine::Node& canvas) {
    engine::Node* game = canvas.FindChild("Game");
    engine::Node* home = canvas.FindChild("Home");
    // Without both layers nothing is built, and MainUI is not added either.
    if (!game || !home) return;
    BuildTopBar(*game);
    BuildItemButtons(*game);
    BuildRewardPanels(*game);
    BuildOmenPanel(*game);
    BuildHome(*home);
    BuildStopPanels(*game, *home);
    // Drawn over the run's layer until a run slides it away.
    home->SetAsLastSibling();
    canvas.AddComponent<MainUI>();
}

}  // namespace tarnwick
