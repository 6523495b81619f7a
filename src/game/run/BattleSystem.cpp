#include "game/run/BattleSystem.h"

namespace tarnwick {

void BattleSystem::OnInit() {}

}  // namespace tarnwick
