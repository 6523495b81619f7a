#include "game/gear/EquipmentFunctionSystem.h"

namespace tarnwick {

void EquipmentFunctionSystem::OnInit() {}

// The reactions arrive with the equipment functions; until then there are none to install or clear.
void EquipmentFunctionSystem::EquipmentFunction(int) {}
void EquipmentFunctionSystem::ClearFunction() {}
// Eaten skills come with the equipment functions.
void EquipmentFunctionSystem::EatSkillFunc(int, int) {}
void EquipmentFunctionSystem::EatSkillAndSaveFunc(int, int) {}

}  // namespace tarnwick
