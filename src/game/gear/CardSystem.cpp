#include "game/gear/CardSystem.h"

namespace tarnwick {

void CardSystem::OnInit() {}

}  // namespace tarnwick
