#pragma once
#include <vector>

#include "engine/scene/Weak.h"
#include "game/frame/IControllerExtension.h"
#include "game/gear/EquipmentTypes.h"
#include "game/home/HomeGear.h"

namespace tarnwick {

class IColorTool;
class IDataModel;
class IEquipmentSystem;
class IPlayerSaveModel;

// One tile of the shop ("Image (n)"): an item, its shop text and its buy button or owned state.
class Test_ShopItem : public IControllerExtension {
  public:
    // Once, by the shop, before the tile is first shown.
    void SetUp();
    void SetItem(int id) { itemID = id; }
    void Refresh();
    // Pays the price in SuperGold and owns the item; refused without enough SuperGold.
    void Buy();

    int itemID = 0;

    static constexpr int BuyColor = 401;
    static constexpr int OwnedColor = 202;

  private:
    bool setUp_ = false;
    engine::Weak<engine::Node> des_, button_, price_, have_, havent_;
    home::ItemPicture picture_;
    IDataModel* data_ = nullptr;
    IEquipmentSystem* equipment_ = nullptr;
    IPlayerSaveModel* profile_ = nullptr;
    IColorTool* colors_ = nullptr;
};

// The shop on "Home/EquipmentShopPanel": every item of one kind, the ones not owned first.
class EquipmentShopPanel : public IControllerExtension {
  public:
    // Once, by the interface root.
    void Init();
    void OnEnable() override;
    void ShowKind(ItemType kind);
    ItemType Shown() const { return shown_; }

  private:
    void SetUpTiles();
    bool init_ = false;
    bool tilesReady_ = false;
    ItemType shown_ = ItemType::weapon;
    engine::Weak<engine::Node> content_;
    std::vector<engine::Weak<engine::Node>> tiles_;
    IEquipmentSystem* equipment_ = nullptr;
};

}  // namespace tarnwick
