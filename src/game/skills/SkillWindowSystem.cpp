/*
 * Starts the skill window system with an empty OnInit, so nothing is set up.
 */
#include "game/skills/SkillWindowSystem.h"

namespace tarnwick {

void SkillWindowSystem::OnInit() {}

}  // namespace tarnwick
