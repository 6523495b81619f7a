#include "game/skills/SkillSystem.h"

namespace tarnwick {

void SkillSystem::OnInit() {}

// Casting arrives with the skills; until then a cast does nothing.
void SkillSystem::UseSkill(int, int, float, float, engine::Vec3, Character*) {}
void SkillSystem::UseSkill(int, float, Character*) {}

}  // namespace tarnwick
