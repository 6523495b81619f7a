#include "game/run/LevelSystem.h"

namespace tarnwick {

void LevelSystem::OnInit() {}

}  // namespace tarnwick
