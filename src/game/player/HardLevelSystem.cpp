/*
 * Defines an empty OnInit, because this system has nothing to prepare.
 */
#include "game/player/HardLevelSystem.h"

namespace tarnwick {

void HardLevelSystem::OnInit() {}

}  // namespace tarnwick
