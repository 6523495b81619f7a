#include "game/run/EnemyUpgradeSystem.h"

namespace tarnwick {

void EnemyUpgradeSystem::OnInit() {}

}  // namespace tarnwick
