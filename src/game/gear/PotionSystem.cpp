#include "game/gear/PotionSystem.h"

namespace tarnwick {

void PotionSystem::OnInit() {}

}  // namespace tarnwick
