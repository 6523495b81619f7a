#include "game/run/EnemySystem.h"

namespace tarnwick {

void EnemySystem::OnInit() {}

}  // namespace tarnwick
