#include "game/player/StatSystem.h"

namespace tarnwick {

void StatSystem::OnInit() {}

}  // namespace tarnwick
