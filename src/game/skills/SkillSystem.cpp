#include "game/skills/SkillSystem.h"

namespace tarnwick {

void SkillSystem::OnInit() {}

}  // namespace tarnwick
