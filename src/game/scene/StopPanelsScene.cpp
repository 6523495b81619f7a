/*
 * Builds the node trees of the panels a run stops at, plus one notice under the home screen, from
 * the shared placing, picture and label helpers. Each builder places a root, hangs its pictures,
 * labels and buttons below it and attaches the root's behaviours at the end, when the children are
 * there. The windows and pop-ups are left inactive, while the item bar stays active with its item
 * pictures switched off. Slot and choice counts come from the behaviour classes, so the number of
 * indexed children follows the code that drives them.
 */
#include "game/scene/StopPanelsScene.h"

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/Popup.h"
#include "game/scene/SceneKit.h"
#include "game/ui/GoldPanel.h"
#include "game/ui/ItemPanel.h"
#include "game/ui/RestWindow.h"
#include "game/ui/ShopWindow.h"
#include "game/ui/SmallBehaviours.h"
#include "game/ui/TalkToPlayer.h"

namespace tarnwick {

namespace {

using engine::Color;
using engine::Node;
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
constexpr Color kFire{0.75f, 0.3f, 0.06f, 1};
constexpr Color kSoldRed{0.72f, 0.12f, 0.12f, 1};

Node* Title(Node& panel, float y, const std::string& text, Color color = kInk) {
    Node* t = Place(panel, "Title", {0, y}, {700, 100});
    Label(*t, text, 62, color)->bold = true;
    return t;
}

// Opened by the bonfire; it stands right of the item bar, which stays in sight.
void BuildRestWindow(Node& game) {
    Node* window = Place(game, "RestWindow", {240, -130}, {1000, 800});
    Picture(*window, "ui/rest_panel", true);
    Title(*window, 308, "篝火休憩");
    Node* points = Place(*window, "RestPt", {0, 200}, {380, 84});
    Picture(*points, "ui/rest_points");
    // A small gap between the caption's end and the number.
    Label(*Place(*points, "Caption", {-24, 0}, {220, 76}), "剩余休息点", 34, kParchment, TextAnchor::MiddleRight);
    Label(*Place(*points, "Num", {134, 0}, {80, 76}), "2", 50, kGold, TextAnchor::MiddleLeft)->bold = true;
    Node* choices = Place(*window, "ChooseRestPanel", {0, -88}, {900, 480});
    for (int k = 0; k < RestWindow::kChoices; ++k) {
        // Rows step down by 96 at a height of 90, which leaves 6 between them: k = 0 sits at 192,
        // k = 2 at 0 and k = 4 at -192. The 480 high parent has room for five such rows, so a
        // larger kChoices needs new measures here.
        Node* choice =
            Place(*choices, "Image (" + std::to_string(k) + ")", {0, 192.f - static_cast<float>(k) * 96.f}, {900, 90});
        Picture(*choice, "ui/rest_choice", true);
        choice->AddComponent<engine::ui::Button>();
        Label(*Place(*choice, "Text", {48, 0}, {790, 88}), "", 29, kInk, TextAnchor::MiddleLeft);
    }
    Label(*Place(*window, "Hint", {0, -343}, {800, 34}), "每个选项消耗一点休息点", 26, kInkSoft);
    // Switched off before RestWindow is attached, so the behaviour joins a finished, inactive
    // tree.
    window->SetActive(false);
    window->AddComponent<RestWindow>();
}

// One ware: the picture with its price and text below it; "SoldOut" takes its place once bought.
void BuildShopSlot(Node& shelf, int i) {
    // Slots spread around the shelf's centre: i = 0, 1, 2 give x = -470, 0, 470, with 50 between
    // pictures 420 wide. The outer edges reach 680 of the shelf's 700 on either side, so the
    // formula suits three slots; a fourth would land at 940, outside the shelf.
    Node* slot = Place(shelf, "Panel (" + std::to_string(i) + ")", {(static_cast<float>(i) - 1) * 470.f, 0},
                       {420, 600});
    Picture(*slot, "ui/shop_slot", true);
    slot->AddComponent<engine::ui::Button>();
    // Des and Price are children of Item, so hiding Item hides them too. Their offsets count from
    // Item: the price ends up at 150 - 376 = -226 in the slot.
    Node* item = Place(*slot, "Item", {0, 150}, {170, 170});
    item->AddComponent<engine::ui::Image>();
    auto* des = Label(*Place(*item, "Des", {0, -230}, {350, 230}), "", 30, kParchment, TextAnchor::UpperCenter);
    des->lineSpacing = 1.1f;
    Label(*Place(*item, "Price", {0, -376}, {280, 66}), "", 44, kGold)->bold = true;
    // A sibling of Item and not its child, so it can show while Item is hidden.
    Node* sold = Place(*slot, "SoldOut", {0, 40}, {300, 150});
    Picture(*sold, "ui/shop_sold_out");
    Label(*Place(*sold, "Text", {0, 0}, {280, 130}), "售罄", 70, kSoldRed)->bold = true;
    sold->SetActive(false);
}

void BuildShopWindow(Node& game) {
    Node* window = Place(game, "ShopWindow", {0, -40}, {1560, 900});
    Picture(*window, "ui/shop_panel", true);
    Title(*window, 358, "旅行商人");
    // The run's gold, so the player sees what a ware leaves.
    Node* gold = Place(*window, "Gold", {-560, 360}, {230, 84});
    Picture(*gold, "ui/counter_back");
    Picture(*Place(*gold, "Icon", {-82, 0}, {70, 70}), "ui/coin_gold");
    Label(*Place(*gold, "Text", {28, 0}, {150, 70}), "0", 40, kGold, TextAnchor::MiddleLeft)->bold = true;
    gold->AddComponent<GoldPanel>();
    Node* shelf = Place(*window, "ShopPanel", {0, -40}, {1400, 620});
    for (int i = 0; i < ShopWindow::kSlots; ++i) BuildShopSlot(*shelf, i);
    Label(*Place(*window, "Hint", {0, -392}, {900, 50}), "点击商品购买，金币不足时无法购买", 30, kInkSoft);
    Node* buttons = scene::Fill(*window, "Button");
    PictureButton(*buttons, "Close", {720, 390}, {84, 84}, "ui/skill_button_close");
    window->SetActive(false);
    window->AddComponent<Popup>();
    window->AddComponent<ShopWindow>();
}

// Up to three rows of eleven cells under the gold counter, over the empty sky left of the level
// title; the bar hangs from its top edge and shows only the rows the held items need (ItemPanel).
// A cell's picture shows only while the player holds an item for it.
void BuildItemBar(Node& game) {
    constexpr int kColumns = 11;
    constexpr float kCell = 58;
    constexpr float kPad = 24;
    // 662 by 198: eleven and three cells of 58, plus 24 of padding split between opposite sides.
    constexpr Vec2 kSize{kColumns * kCell + kPad, 3 * kCell + kPad};
    // Goes with the top left anchor and top centre pivot set below: x = 22 + 331 = 353 leaves the
    // bar's left edge 22 from the layer's side, and its top edge hangs 162 below the layer's top.
    Node* bar = Place(game, "ItemPanel", {22 + kSize.x / 2, -162}, kSize);
    auto& r = bar->EnsureRect();
    r.anchorMin = r.anchorMax = {0, 1};
    r.pivot = {0.5f, 1};
    Picture(*bar, "ui/item_bar_back");
    Node* cells = scene::Fill(*bar, "Cells");
    // Centre of cell i, counted row by row from the top left, with x from the bar's middle and y
    // down from its top edge. Cell 0 gives (-290, -41); cell 12 is column 1 of row 1 and gives
    // (-232, -99). The division i / kColumns must stay in integers, or the cells of a row would
    // slope.
    auto at = [&](int i) {
        const float x = (static_cast<float>(i % kColumns) - (kColumns - 1) / 2.f) * kCell;
        const float y = -(kPad / 2 + kCell / 2 + static_cast<float>(i / kColumns) * kCell);
        return Vec2{x, y};
    };
    // The positions from at() need this top centre anchor; with it the rows keep their distance
    // from the top edge when the bar's height changes.
    auto fromTop = [](Node* n) {
        auto& rect = n->EnsureRect();
        rect.anchorMin = rect.anchorMax = {0.5f, 1};
        return n;
    };
    for (int i = 0; i < ItemPanel::kSlots; ++i)
        Picture(*fromTop(Place(*cells, "Cell (" + std::to_string(i) + ")", at(i), {kCell - 4, kCell - 4})),
                "ui/item_cell");
    // A second pass, so that the item pictures follow the Cells node among the bar's children and
    // draw over it. Both passes use at(i), which centres a 46 picture in its 54 cell.
    for (int i = 0; i < ItemPanel::kSlots; ++i) {
        Node* slot = fromTop(Place(*bar, "Image (" + std::to_string(i) + ")", at(i), {kCell - 12, kCell - 12}));
        slot->AddComponent<engine::ui::Image>()->raycastTarget = true;
        slot->AddComponent<engine::ui::Button>();
        slot->SetActive(false);
    }
    // Behind every panel of the run, over the top bar and the item buttons.
    bar->SetSiblingIndex(2);
    // It hangs under the top bar and follows it down.
    bar->AddComponent<Test_ShowOutProgressBar>();
    // The behaviour gets the constants the cells were laid out with, so both agree on the size of
    // a row: two rows of this layout take 2 * 58 + 24 = 140.
    auto* panel = bar->AddComponent<ItemPanel>();
    panel->columns = kColumns;
    panel->rowHeight = kCell;
    panel->padding = kPad;
}

void BuildItemDescription(Node& game) {
    Node* panel = Place(game, "ItemDesPanel", {0, 60}, {1000, 640});
    Picture(*panel, "ui/item_des_panel", true);
    Title(*panel, 228, "道具");
    // Frame and icon share one centre, leaving 35 around the 160 icon. The text likewise keeps 20
    // at the sides and 15 above and below inside its backing.
    Picture(*Place(*panel, "IconFrame", {-300, 10}, {230, 230}), "ui/item_icon_frame");
    Place(*panel, "ItemIcon", {-300, 10}, {160, 160})->AddComponent<engine::ui::Image>();
    Picture(*Place(*panel, "DesBack", {120, 10}, {560, 260}), "ui/item_des_back");
    Label(*Place(*panel, "Des", {120, 10}, {520, 230}), "", 36, kInk, TextAnchor::MiddleLeft)->lineSpacing = 1.15f;
    Node* buttons = scene::Fill(*panel, "Button");
    PictureButton(*buttons, "Close", {440, 260}, {84, 84}, "ui/skill_button_close");
    PictureButton(*buttons, "Orange", {-190, -220}, {290, 100}, "ui/skill_button_orange", "返回");
    PictureButton(*buttons, "Green", {190, -220}, {290, 100}, "ui/skill_button_green", "知道了");
    panel->SetActive(false);
    panel->AddComponent<Popup>();
    panel->AddComponent<ItemDesPanel>();
}

// The home screen must be built first: the path to the locker button is looked up once, here, and
// the behaviour keeps that result.
void BuildNotice(Node& home) {
    Node* panel = Place(home, "TalkToPlayer", {0, 0}, {900, 540});
    Picture(*panel, "ui/talk_panel", true);
    Title(*panel, 178, "提示");
    Label(*Place(*panel, "Text", {0, 20}, {740, 180}), "新的游戏模式即将开放，敬请期待！", 40, kInk);
    Node* buttons = scene::Fill(*panel, "Button");
    PictureButton(*buttons, "Orange", {-180, -160}, {290, 100}, "ui/skill_button_orange", "稍后再说");
    PictureButton(*buttons, "Green", {180, -160}, {290, 100}, "ui/skill_button_green", "好的");
    panel->SetActive(false);
    panel->AddComponent<Popup>();
    // The second game type's locker button is what the notice announces.
    panel->AddComponent<TalkToPlayer>()->dlcButton = home.Find("Game/Game_DLC/Image/Button (2)");
}

}  // namespace

// The item bar moves itself to a fixed sibling index, so being built after the two windows does
// not put it over them.
void BuildStopPanels(engine::Node& game, engine::Node& home) {
    BuildRestWindow(game);
    BuildShopWindow(game);
    BuildItemBar(game);
    BuildItemDescription(game);
    BuildNotice(home);
}

}  // namespace tarnwick
