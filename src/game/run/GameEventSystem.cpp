#include "game/run/GameEventSystem.h"

namespace tarnwick {

void GameEventSystem::OnInit() {}

}  // namespace tarnwick
