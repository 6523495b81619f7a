#include "game/run/EnemyPropSystem.h"

namespace tarnwick {

void EnemyPropSystem::OnInit() {}

}  // namespace tarnwick
