#pragma once
#include "game/frame/IControllerExtension.h"
#include "game/gear/EquipmentTypes.h"

namespace tarnwick {

// The kind tabs of the locker and the shop: "Item (0)" weapons, "Item (1)" armours, "Item (3)"
// potions; "Item (2)" has no kind. The chosen tab is drawn lit.
class EquipTypeButton : public IControllerExtension {
  public:
    void Start() override;
    void OnEnable() override;

  private:
    void Light(ItemType chosen);
    bool wired_ = false;
};

// A button of the locker with no behaviour of its own.
class EquipmentButton : public IControllerExtension {};

}  // namespace tarnwick
