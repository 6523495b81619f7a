#pragma once
#include "game/gear/IEquipmentFunctionSystem.h"

namespace tarnwick {

class EquipmentFunctionSystem : public IEquipmentFunctionSystem {
protected:
    void OnInit() override;
};

}  // namespace tarnwick
