#pragma once
#include "game/gear/IEquipmentSystem.h"

namespace tarnwick {

class EquipmentSystem : public IEquipmentSystem {
  protected:
    void OnInit() override;
};

}  // namespace tarnwick
