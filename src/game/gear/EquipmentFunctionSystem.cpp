#include "game/gear/EquipmentFunctionSystem.h"

namespace tarnwick {

void EquipmentFunctionSystem::OnInit() {}

}  // namespace tarnwick
