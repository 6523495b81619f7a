/*
 * Offers the items of one kind on a fixed set of tiles and lets the player buy those not yet
 * owned. After Init, each enabling and each ChooseEquipmentType event runs ShowKind, which orders
 * the item ids and hands one to each tile. The tile's Refresh then draws the item and, if it is
 * not owned, binds the button to Buy. Ownership is read from the equipment system's inventory each
 * time, so tiles and panel keep no copy that could go stale.
 */
#include "game/home/EquipmentShopPanel.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/IDataModel.h"
#include "game/data/InventoryItemData.h"
#include "game/frame/GearEvents.h"
#include "game/frame/IColorTool.h"
#include "game/gear/IEquipmentSystem.h"
#include "game/player/IPlayerSaveModel.h"
#include "game/ui/PanelWiring.h"

namespace tarnwick {

namespace {

void Show(const engine::Weak<engine::Node>& n, bool on) {
    if (engine::Node* node = n.Get()) node->SetActive(on);
}

// Points at the system's own list without copying it; a value outside the three kinds gives null,
// and ShowKind then leaves every tile hidden.
const std::vector<int>* AllOf(const IEquipmentSystem& gear, ItemType kind) {
    switch (kind) {
        case ItemType::weapon:
            return &gear.allWeapons;
        case ItemType::armor:
            return &gear.allArmors;
        case ItemType::potion:
            return &gear.allPotions;
    }
    return nullptr;
}

bool Owned(const IEquipmentSystem& gear, int itemID) {
    const auto it = gear.inventory.find(itemID);
    // An id can be present with a count of 0, which counts as not owned, so finding the entry is
    // not enough.
    return it != gear.inventory.end() && it->second > 0;
}

}  // namespace

// ---------------------------------------------------------------- tile

void Test_ShopItem::SetUp() {
    if (setUp_) return;
    setUp_ = true;
    engine::Node& self = GetNode();
    data_ = GetModel<IDataModel>();
    equipment_ = GetSystem<IEquipmentSystem>();
    profile_ = GetModel<IPlayerSaveModel>();
    colors_ = GetSystem<IColorTool>();
    picture_.Attach(self.Find("ShowOut/Mask/Image"));
    des_ = self.Find("ShowOut/Des");
    button_ = self.Find("ShowOut/Button");
    if (engine::Node* b = button_.Get()) {
        price_ = b->Find("Havent/Price");
        have_ = b->FindChild("Have");
        havent_ = b->FindChild("Havent");
    }
}

void Test_ShopItem::Refresh() {
    picture_.ShowItem(data_, itemID);
    const InventoryItemData* items = data_ ? data_->inventoryItemData() : nullptr;
    const InventoryItemDataRow* row = items ? items->Find(itemID) : nullptr;
    if (engine::Node* d = des_.Get())
        if (auto* text = d->GetComponent<engine::ui::Text>())
            text->SetText(row ? home::ShopText(*row) : std::string());
    Show(have_, false);
    Show(havent_, false);
    engine::Node* b = button_.Get();
    auto* button = b ? b->GetComponent<engine::ui::Button>() : nullptr;
    // Refresh runs again on the same tile for every kind shown and after a purchase. Without this,
    // listeners would pile up and one tap would call Buy several times; an owned item also relies
    // on it to end up with no listener.
    if (button) button->onClick.RemoveAllListeners();
    auto* look = b ? b->GetComponent<engine::ui::Image>() : nullptr;
    const bool owned = equipment_ && Owned(*equipment_, itemID);
    if (look && colors_) look->color = colors_->GetColor(owned ? OwnedColor : BuyColor);
    if (owned) {
        Show(have_, true);
        return;
    }
    // An item without a row shows a price of 0, but Buy returns early for it, so it cannot be had
    // for free.
    if (engine::Node* p = price_.Get())
        if (auto* text = p->GetComponent<engine::ui::Text>())
            text->SetText(std::to_string(row ? row->Price : 0));
    Show(havent_, true);
    if (button) button->onClick.AddListener([this] { Buy(); });
}

void Test_ShopItem::Buy() {
    const InventoryItemData* items = data_ ? data_->inventoryItemData() : nullptr;
    const InventoryItemDataRow* row = items ? items->Find(itemID) : nullptr;
    if (!row || !profile_ || !equipment_) return;
    // Having exactly the price is enough: at a price of 300, 300 passes and 299 is refused.
    if (profile_->SuperGold.Value() < row->Price) return;
    if (!equipment_->BuyAnItem(itemID)) return;
    equipment_->InfoUpdate();
    // Redraws this tile alone. The bought item keeps its place here until ShowKind next runs and
    // sorts it behind the items not owned.
    Refresh();
}

// ---------------------------------------------------------------- shop

void EquipmentShopPanel::Init() {
    if (init_) return;
    init_ = true;
    engine::Node& self = GetNode();
    equipment_ = GetSystem<IEquipmentSystem>();
    content_ = self.Find("ItemPanel/Panel/Scroll View/Viewport/Content");
    if (!content_) engine::log::Error("shop: no node \"ItemPanel/Panel/Scroll View/Viewport/Content\"");
    if (engine::Node* content = content_.Get())
        for (int i = 0; i < home::kTiles; ++i)
            tiles_.emplace_back(content->FindChild("Image (" + std::to_string(i) + ")"));
    panel::OnPress(self, "Button/Close", [this] { panel::ClosePopup(GetNode()); });
    RegisterEvent<ChooseEquipmentType>([this](ChooseEquipmentType e) {
        ShowKind(e.itemType);
    }).UnRegisterWhenDestroyed(self);
}

void EquipmentShopPanel::OnEnable() {
    if (init_) ShowKind(ItemType::weapon);
}

void EquipmentShopPanel::SetUpTiles() {
    // Runs on the first ShowKind and once only; the tiles need their nodes and models before
    // Refresh can draw anything.
    if (tilesReady_) return;
    tilesReady_ = true;
    for (auto& t : tiles_)
        if (engine::Node* n = t.Get())
            if (auto* tile = n->GetComponent<Test_ShopItem>()) tile->SetUp();
}

void EquipmentShopPanel::ShowKind(ItemType kind) {
    shown_ = kind;
    // Back to the top of the list.
    if (engine::Node* content = content_.Get()) content->EnsureRect().anchoredPosition = {0, 0};
    SetUpTiles();
    // Hides every tile first, so that going from a kind with 12 items to one with 8 leaves no old
    // tiles showing at the end.
    for (auto& t : tiles_)
        if (engine::Node* n = t.Get()) n->SetActive(false);
    const std::vector<int>* all = equipment_ ? AllOf(*equipment_, kind) : nullptr;
    if (!all) return;
    // Two passes keep the system's order within each group: ids 11, 12, 13 with 12 owned become
    // 11, 13, 12.
    std::vector<int> order;
    for (int id : *all)
        if (!Owned(*equipment_, id)) order.push_back(id);
    for (int id : *all)
        if (Owned(*equipment_, id)) order.push_back(id);
    if (order.size() > tiles_.size())
        engine::log::Error("shop: " + std::to_string(order.size()) + " items of one kind, only " +
                           std::to_string(tiles_.size()) + " tiles; the rest are not shown");
    for (std::size_t i = 0; i < order.size() && i < tiles_.size(); ++i) {
        engine::Node* n = tiles_[i].Get();
        auto* tile = n ? n->GetComponent<Test_ShopItem>() : nullptr;
        if (!tile) continue;
        n->SetActive(true);
        // The id must be set before Refresh, which looks up the picture, text, price and ownership
        // by it.
        tile->SetItem(order[i]);
        tile->Refresh();
    }
}

}  // namespace tarnwick
