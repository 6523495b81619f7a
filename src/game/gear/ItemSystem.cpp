#include "game/gear/ItemSystem.h"

namespace tarnwick {

void ItemSystem::OnInit() {}

}  // namespace tarnwick
