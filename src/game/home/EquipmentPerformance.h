#pragma once
#include "engine/scene/Weak.h"
#include "game/frame/IControllerExtension.h"
#include "game/home/HomeGear.h"

namespace tarnwick {

class IDataModel;
class IPlayerSaveModel;

// The fighter preview "Home/EquipPanel/Character": the equipped weapon in the right hand and the
// equipped armour on the body, placed and sized by the equipment rows.
class EquipmentPerformance : public IControllerExtension {
  public:
    // Once, by the interface root.
    void Init();
    void OnEnable() override;
    // Shows the equipped weapon, then the equipped armour.
    void UpdatePerformance();
    // Shows one item where its kind goes; other kinds change nothing.
    void ShowItem(int itemID);

    static constexpr engine::Vec2 MeleeHand{90, -50};
    static constexpr engine::Vec2 RangedHand{100, -60};

  private:
    bool init_ = false;
    engine::Weak<engine::Node> weapon_, body_, armor_, hand_;
    home::ItemPicture weaponPicture_, armorPicture_;
    IDataModel* data_ = nullptr;
    IPlayerSaveModel* profile_ = nullptr;
};

}  // namespace tarnwick
