/*
 * Builds the locker and the equipment shop as two hidden pop-ups under the home node. Both start
 * from Board, which gives the picture, title and close button, and then get the same kind tabs and
 * a grid of eight tiles, four to a row. The locker adds the fighter preview, the look toggle and a
 * description panel; the shop adds a coin counter and a buy button on each tile. Behaviours are
 * attached after the children of their node exist, and pictures and texts that depend on the item
 * are left empty here.
 */
#include "game/scene/LockerScene.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/frame/Popup.h"
#include "game/home/EquipPanel.h"
#include "game/home/EquipTypeButton.h"
#include "game/home/EquipmentPerformance.h"
#include "game/home/EquipmentShopPanel.h"
#include "game/scene/SceneKit.h"
#include "game/ui/GoldPanel.h"

namespace tarnwick {

namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::ui::TextAnchor;
using scene::Fill;
using scene::kGold;
using scene::kInk;
using scene::kParchment;
using scene::Label;
using scene::Picture;
using scene::PictureButton;
using scene::Place;

// The "ItemPanel" nodes get this size at {0, 0} too, so positions inside them read as positions on
// the board.
constexpr Vec2 kBoard{1800, 1000};
using scene::kInkSoft;

// Offsets are taken from the board's edges: the title's centre comes to y = 408 and the close
// button to {810, 410}.
Node* Board(Node& home, const std::string& name, const std::string& art, const std::string& title) {
    Node* panel = Place(home, name, {0, 0}, kBoard);
    Picture(*panel, art, true);
    Label(*Place(*panel, "Title", {0, kBoard.y / 2 - 92}, {700, 100}), title, 62, kInk)->bold = true;
    // BuildEquipPanel looks this node up again by its name and uses the result unchecked, so the
    // name must stay the same in both places.
    Node* buttons = Fill(*panel, "Button");
    PictureButton(*buttons, "Close", {kBoard.x / 2 - 90, kBoard.y / 2 - 90}, {96, 96},
                  "ui/skill_button_close");
    return panel;
}

// The kind tabs: weapons, armours, potions; "Item (2)" stands for no kind and is not shown.
void Tabs(Node& panel, Vec2 pos) {
    Node* row = Place(panel, "Tabs", pos, {900, 86});
    const char* captions[] = {"武器", "护甲", "", "药水"};
    for (int i = 0; i < 4; ++i) {
        // Items 0 and 1 stand at -240 and 0. Item 3 is counted as 2 and lands at 240, the same
        // spot as the hidden item 2, so the visible tabs have no hole.
        const float x = (i == 3 ? 2 : i) * 240.f - 240.f;
        auto* b = PictureButton(*row, "Item (" + std::to_string(i) + ")", {x, 0}, {220, 86}, "ui/locker_tab",
                                captions[i]);
        // Hidden and not left out, so that the potion tab keeps its number 3.
        if (i == 2) b->GetNode().SetActive(false);
    }
    row->AddComponent<EquipTypeButton>();
}

// The item grid's path, ending in the container of the tiles.
Node* TileContainer(Node& itemPanel, Vec2 pos, Vec2 size) {
    // Only the outer "Panel" takes a place and size; the levels below it are made with Fill.
    Node* grid = Place(itemPanel, "Panel", pos, size);
    Node* view = Fill(*Fill(*grid, "Scroll View"), "Viewport");
    return Fill(*view, "Content");
}

// Spot of tile i, with two rows of four centred on the container. For cells of 205 by 300 and a
// gap of 14, tile 0 gets {-328.5, 157} and tile 5, in column 1 of row 1, gets {-109.5, -157}. An
// index of 8 or more would go below the centred pair of rows.
Vec2 GridSpot(int i, Vec2 cell, float gap) {
    const int col = i % 4, row = i / 4;
    return {(col - 1.5f) * (cell.x + gap), (0.5f - row) * (cell.y + gap)};
}

void LockerTile(Node& content, int n, Vec2 pos) {
    Node* tile = Place(content, "Grid (" + std::to_string(n) + ")", pos, {205, 300});
    Picture(*tile, "ui/locker_tile", true);
    tile->AddComponent<engine::ui::Button>();
    // The frame and its glow come before the mask among the children, so the item's picture is
    // drawn over them, and the stars and mark over the picture.
    Node* frame = Fill(*tile, "Frame");
    Picture(*frame, "ui/locker_tile_frame");
    Picture(*Fill(*frame, "SelectedFB"), "ui/locker_tile_glow");
    Fill(*frame, "UnselectedFB");
    Node* mask = Place(*tile, "Mask", {0, 8}, {190, 280});
    // The sprite is set later; preserveAspect keeps long and square items undistorted in the same
    // box.
    Place(*mask, "Image", {0, 0}, {150, 150})->AddComponent<engine::ui::Image>()->preserveAspect = true;
    Node* stars = Place(*tile, "StarField", {0, -122}, {150, 44});
    // Stars of 40 stand 44 apart, 128 in all, which fits the 150 wide field.
    for (int s = 0; s < 3; ++s)
        Picture(*Place(*stars, "Star (" + std::to_string(s) + ")", {(s - 1) * 44.f, 0}, {40, 40}),
                "ui/locker_star");
    Picture(*Place(*tile, "EquipedMark", {68, 118}, {56, 56}), "ui/locker_equiped_mark");
    tile->AddComponent<Test_InventoryItem>();
    // Each tile starts hidden, so whatever fills it must also switch it on.
    tile->SetActive(false);
}

// The fighter preview: body, armour and the right hand holding the weapon, drawn in that order.
void Preview(Node& panel, Vec2 pos) {
    // The stage is a sibling made before the character, which keeps it behind the whole figure.
    Picture(*Place(panel, "Stage", pos, {380, 640}), "ui/locker_stage");
    Node* character = Place(panel, "Character", {pos.x, pos.y - 70}, {380, 560});
    // The body is drawn so that its right hand is where the preview holds the weapon.
    Place(*character, "Body", {0, 60}, {400, 400})->AddComponent<engine::ui::Image>()->preserveAspect = true;
    Place(*character, "Armor", {0, -88}, {500, 400})->AddComponent<engine::ui::Image>();
    // The position comes from the behaviour's own constant, so the built pose and the component
    // cannot drift apart.
    Node* hand = Place(*character, "Hand_R", EquipmentPerformance::MeleeHand, {10, 10});
    // As a child of the hand the weapon follows it. Its centre is 100 above the hand, so a 360
    // high picture reaches from 80 below the grip to 280 above it.
    Place(*hand, "Weapon", {0, 100}, {200, 360})->AddComponent<engine::ui::Image>();
    character->AddComponent<EquipmentPerformance>();
}

// On: the female look; the toggle says so in its caption.
void SexToggle(Node& panel, Vec2 pos) {
    Node* row = Place(panel, "SexToggle", pos, {380, 84});
    Picture(*row, "ui/setting_toggle_back", true);
    Label(*Place(*row, "Label", {-40, 0}, {260, 76}), "女性形象", 38, kInk, TextAnchor::MiddleLeft);
    Node* box = Place(*row, "Box", {130, 0}, {62, 62});
    Picture(*box, "ui/setting_toggle_box");
    Node* check = Place(*box, "Checkmark", {0, 0}, {56, 56});
    Picture(*check, "ui/setting_toggle_check");
    auto* toggle = row->AddComponent<engine::ui::Toggle>();
    toggle->checkmark = check;
    // The listener holds a weak reference because the toggle may still call it when the other
    // component is already gone.
    engine::Weak<Text_SexChangeButton> sex(row->AddComponent<Text_SexChangeButton>());
    // The value is turned round on the way: switching the toggle on, for the female look, calls
    // ChangeSex(false).
    toggle->onValueChanged.AddListener([sex](bool female) {
        if (auto* s = sex.Get()) s->ChangeSex(!female);
    });
}

void BuildEquipPanel(Node& home) {
    Node* panel = Board(home, "EquipPanel", "ui/locker_panel", "装备");
    // The preview and the toggle share the column at x = -660. The stage ends at y = -340 and the
    // toggle begins at -378, so a taller stage would need the toggle moved.
    Preview(*panel, {-660, -20});
    SexToggle(*panel, {-660, -420});
    Tabs(*panel, {-20, 290});

    Node* items = Place(*panel, "ItemPanel", {0, 0}, kBoard);
    // The area must hold the whole grid: four tiles of 205 with three gaps of 14 take 862 of the
    // 880 width, and two rows take 614 of the 620 height.
    Node* content = TileContainer(*items, {-20, -80}, {880, 620});
    // Locker tiles are named from "Grid (1)" to "Grid (8)", while the shop's count from 0.
    for (int i = 0; i < 8; ++i) LockerTile(*content, i + 1, GridSpot(i, {205, 300}, 14));

    Node* des = Place(*items, "DesPanel", {640, -40}, {400, 760});
    Picture(*des, "ui/skill_des_back");
    Node* show = Place(*des, "ShowOut", {0, 190}, {360, 330});
    Place(*Place(*show, "Mask", {0, 0}, {340, 310}), "Image", {0, 0}, {150, 270})
        ->AddComponent<engine::ui::Image>()
        ->preserveAspect = true;
    auto* text = Label(*Place(*des, "Des", {0, -190}, {340, 360}), "", 30, kInk, TextAnchor::UpperLeft);
    text->lineSpacing = 1.1f;
    des->AddComponent<EquipmentShowPanel>();

    // Kept for the pop-up's known children; neither has anything to do.
    Node* buttons = panel->FindChild("Button");
    for (const char* name : {"Orange", "Green"}) {
        auto* b = PictureButton(*buttons, name, {0, -440}, {260, 90}, "ui/skill_button_orange");
        b->GetNode().AddComponent<EquipmentButton>();
        b->GetNode().SetActive(false);
    }

    // Both components are added while the panel is still active and after its children; hiding it
    // comes last.
    panel->AddComponent<EquipPanel>();
    panel->AddComponent<Popup>();
    panel->SetActive(false);
}

void ShopTile(Node& content, int n, Vec2 pos) {
    Node* tile = Place(content, "Image (" + std::to_string(n) + ")", pos, {400, 330});
    Picture(*tile, "ui/shop_tile");
    Node* show = Fill(*tile, "ShowOut");
    Node* mask = Place(*show, "Mask", {-98, 0}, {180, 300});
    Place(*mask, "Image", {0, 0}, {150, 150})->AddComponent<engine::ui::Image>()->preserveAspect = true;
    auto* des = Label(*Place(*show, "Des", {92, 45}, {200, 210}), "", 24, kParchment, TextAnchor::UpperLeft);
    des->lineSpacing = 1.05f;
    Node* buy = Place(*show, "Button", {90, -115}, {190, 72});
    Picture(*buy, "ui/shop_buy", true);
    buy->AddComponent<engine::ui::Button>();
    // "Have" and "Havent" fill the same button, one with the owned seal and one with coin and
    // price. Both are built active, so one has to be switched off before the tile is shown.
    Node* have = Fill(*buy, "Have");
    Picture(*Place(*have, "Seal", {-58, 0}, {40, 40}), "ui/shop_owned");
    Label(*Place(*have, "Text", {16, 0}, {120, 60}), "已拥有", 30, kInkSoft)->bold = true;
    Node* havent = Fill(*buy, "Havent");
    Picture(*Place(*havent, "Coin", {-52, 0}, {50, 50}), "ui/coin_super");
    Label(*Place(*havent, "Price", {26, 0}, {110, 60}), "0", 34, kInk, TextAnchor::MiddleLeft)->bold = true;
    tile->AddComponent<Test_ShopItem>();
    tile->SetActive(false);
}

void BuildShopPanel(Node& home) {
    Node* panel = Board(home, "EquipmentShopPanel", "ui/equipment_shop_panel", "装备商店");
    Tabs(*panel, {0, 290});

    Node* count = Place(*panel, "SuperGold", {-700, 290}, {230, 84});
    Picture(*count, "ui/counter_back");
    Picture(*Place(*count, "Icon", {-82, 0}, {70, 70}), "ui/coin_super");
    Label(*Place(*count, "Text", {28, 0}, {150, 70}), "0", 40, kGold, TextAnchor::MiddleLeft)->bold = true;
    count->AddComponent<SuperGoldPanel>();

    Node* items = Place(*panel, "ItemPanel", {0, 0}, kBoard);
    // Here four tiles of 400 with gaps of 16 take 1648 of 1680, and two rows take 676 of 700.
    Node* content = TileContainer(*items, {0, -95}, {1680, 700});
    for (int i = 0; i < 8; ++i) ShopTile(*content, i, GridSpot(i, {400, 330}, 16));

    panel->AddComponent<EquipmentShopPanel>();
    panel->AddComponent<Popup>();
    panel->SetActive(false);
}

}  // namespace

// The shop is built second, so as the later sibling it is drawn over the locker if both are open.
void BuildLocker(engine::Node& home) {
    BuildEquipPanel(home);
    BuildShopPanel(home);
}

}  // namespace tarnwick
