#include "game/player/StatSystem.h"

namespace tarnwick {

// The kill counter needs nothing from anyone.
void StatSystem::OnInit() {}

}  // namespace tarnwick
