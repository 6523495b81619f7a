#include "game/gear/EquipmentSystem.h"

namespace tarnwick {

void EquipmentSystem::OnInit() {}

}  // namespace tarnwick
