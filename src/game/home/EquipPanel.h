#pragma once
#include <vector>

#include "engine/scene/Weak.h"
#include "game/frame/IControllerExtension.h"
#include "game/gear/EquipmentTypes.h"
#include "game/home/HomeGear.h"

namespace engine {
class Node;
}

namespace tarnwick {

class IDataModel;
class IEquipmentSystem;
class IPlayerSaveModel;
struct ChangeSex;
struct EquipSomeEquipment;
struct ItemChoosed;

// One tile of the locker ("Grid (n)"): an owned item, its stars and its equip mark. A first tap
// selects it and shows its details; a second tap equips it.
class Test_InventoryItem : public IControllerExtension {
  public:
    // Once, by the locker, before the tile is first shown.
    void SetUp();
    void SetItem(int itemID, int kind);
    // Loads the picture and shows the stars of the item's count.
    void Refresh();
    void ShowEquipMark(bool shown);
    // Forgets a selection, so the first tap on a refilled tile selects rather than equips.
    void Unselect();

    int itemID = 0;
    int kind = -1;
    bool selected = false;

  private:
    void OnChosen(const ItemChoosed& e);
    void OnEquip(const EquipSomeEquipment& e);
    void ShowSelected(bool on);

    bool setUp_ = false;
    engine::Weak<engine::Node> selectedFB_, unselectedFB_, frame_, equipedMark_;
    home::ItemPicture picture_;
    IDataModel* data_ = nullptr;
    IEquipmentSystem* equipment_ = nullptr;
    IPlayerSaveModel* profile_ = nullptr;
};

// The locker's detail panel ("ItemPanel/DesPanel"): the picture, name and description of the
// item last chosen (the starting weapon at first).
class EquipmentShowPanel : public IControllerExtension {
  public:
    void Init();
    int itemID = StartItem;

    static constexpr int StartItem = 1003;

  private:
    void Write();
    bool init_ = false;
    engine::Weak<engine::Node> des_;
    home::ItemPicture picture_;
    IDataModel* data_ = nullptr;
};

// The locker on "Home/EquipPanel": the owned items of one kind, the equip marks and the body choice.
class EquipPanel : public IControllerExtension {
  public:
    // Once, by the interface root.
    void Init();
    void OnEnable() override;
    // Fills the tiles with the owned items of a kind.
    void ShowKind(ItemType kind);
    ItemType Shown() const { return shown_; }

    static constexpr int MaleItem = 4001;
    static constexpr int FemaleItem = 4002;
    static constexpr int MaleBody = 6;
    static constexpr int FemaleBody = 7;

  private:
    void OnData();
    void OnChangeSex(const ChangeSex& e);
    void SetUpTiles();

    bool init_ = false;
    bool tilesReady_ = false;
    ItemType shown_ = ItemType::weapon;
    engine::Weak<engine::Node> weapon_, body_, armor_, panel_, content_, sexToggle_;
    std::vector<engine::Weak<engine::Node>> tiles_;
    home::ItemPicture bodyPicture_;
    IDataModel* data_ = nullptr;
    IEquipmentSystem* equipment_ = nullptr;
    IPlayerSaveModel* profile_ = nullptr;
};

// The body toggle's binding: sends ChangeSex.
class Text_SexChangeButton : public IControllerExtension {
  public:
    void ChangeSex(bool isMan);
};

}  // namespace tarnwick
