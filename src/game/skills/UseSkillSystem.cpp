#include "game/skills/UseSkillSystem.h"

namespace tarnwick {

void UseSkillSystem::OnInit() {}

}  // namespace tarnwick
