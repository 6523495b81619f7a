#include "game/run/CreatEnemySystem.h"

namespace tarnwick {

void CreatEnemySystem::OnInit() {}

}  // namespace tarnwick
