#include "game/gear/UpgradeSystem.h"

namespace tarnwick {

void UpgradeSystem::OnInit() {}

}  // namespace tarnwick
