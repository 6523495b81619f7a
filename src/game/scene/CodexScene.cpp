/*
 * Builds the codex under the home node: a menu of five category buttons, a hidden page panel with
 * a scrolling list, a back button and the home button that opens it. BuildCodex lays out the panel
 * off screen, adds Test_Atlas to its root once the children exist, and connects the home button to
 * OpenAtlas.
 */
#include "game/scene/CodexScene.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "game/home/CodexList.h"
#include "game/home/Test_Atlas.h"
#include "game/scene/SceneKit.h"

namespace tarnwick {

namespace {

using engine::Node;
using engine::Vec2;
using scene::Fill;
using scene::Label;
using scene::Picture;
using scene::Place;

Node* Captioned(Node& parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& art,
                const std::string& caption, float captionSize) {
    Node* n = Place(parent, name, pos, size);
    Picture(*n, art, true);
    n->AddComponent<engine::ui::Button>();
    // An empty caption makes no Text child, so a caller can add its own under that name, as
    // BuildCodex does for AtlasButton.
    if (!caption.empty()) Label(*Place(*n, "Text", {0, 0}, size), caption, captionSize, scene::kParchment)->bold = true;
    return n;
}

void BuildMenu(Node& board) {
    Node* menu = Fill(board, "MenuPanel");
    menu->AddComponent<engine::ui::CanvasGroup>();
    const std::pair<const char*, const char*> buttons[] = {
        {"Item", "物品"}, {"Skill", "技能"}, {"Equipment", "装备"}, {"Enemy", "敌人"}, {"Other", "其他"}};
    // The five buttons sit at y 250, 85, -80, -245 and -410: a step of 165 leaves 25 between
    // buttons 140 high.
    float y = 250;
    for (const auto& [name, caption] : buttons) {
        Node* b = Captioned(*menu, name, {0, y}, {620, 140}, "ui/codex_menu_button", caption, 60);
        Picture(*Place(*b, "Gem", {-230, 0}, {70, 70}), "ui/codex_menu_gem");
        y -= 165;
    }
}

void BuildPages(Node& board) {
    Node* des = Fill(board, "DesPanel");
    des->AddComponent<engine::ui::CanvasGroup>();
    Node* list = Place(*des, "List", {0, -50}, {1180, 880});
    // The list catches drags over the gaps between rows too.
    auto* back = list->AddComponent<engine::ui::Image>();
    back->color = {0, 0, 0, 0};
    back->raycastTarget = true;
    list->AddComponent<engine::ui::ScrollList>();
    list->AddComponent<CodexList>();
    des->SetActive(false);
}

}  // namespace

void BuildCodex(Node& home) {
    Node* atlas = home.CreateChild("Test_Atlas");
    auto& r = atlas->EnsureRect();
    // Anchored beyond the right edge: sliding its anchor to -1280 brings it in on any screen width.
    r.anchorMin = r.anchorMax = {1, 0.5f};
    r.pivot = {0, 0.5f};
    // The width has to match the 1280 slide: a wider panel would stay partly off screen, a
    // narrower one would leave a gap at the right edge.
    r.sizeDelta = {1280, 1080};
    Node* board = Fill(*atlas, "Board");
    Picture(*board, "ui/codex_panel", true);
    Label(*Place(*board, "Title", {0, 462}, {500, 90}), "图鉴", 60, scene::kGold)->bold = true;
    BuildMenu(*board);
    BuildPages(*board);
    Captioned(*board, "BackButton", {-500, 462}, {170, 100}, "ui/codex_back", "返回", 40);
    auto* codex = atlas->AddComponent<Test_Atlas>();

    Node* button = Captioned(home, "AtlasButton", {-820, 420}, {180, 180}, "ui/codex_button", "", 0);
    Label(*Place(*button, "Text", {0, -62}, {180, 56}), "图鉴", 40, scene::kParchment)->bold = true;
    // The weak handle makes a click after the atlas is destroyed do nothing instead of using a
    // dead pointer.
    engine::Weak<Test_Atlas> target(codex);
    button->GetComponent<engine::ui::Button>()->onClick.AddListener([target] {
        if (Test_Atlas* a = target.Get()) a->OpenAtlas();
    });
}

}  // namespace tarnwick
