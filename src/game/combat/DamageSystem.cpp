#include "game/combat/DamageSystem.h"

namespace tarnwick {

void DamageSystem::OnInit() {}

}  // namespace tarnwick
