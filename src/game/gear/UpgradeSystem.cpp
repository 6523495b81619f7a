#include "game/gear/UpgradeSystem.h"

namespace tarnwick {

void UpgradeSystem::OnInit() {}

// Blessings take effect with the blessing rules.
void UpgradeSystem::TriggerUpgrade(int) {}

}  // namespace tarnwick
