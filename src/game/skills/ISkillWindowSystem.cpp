/*
 * Both operations log an error that names them and then return, so a caller carries on with
 * nothing changed.
 */
#include "game/skills/ISkillWindowSystem.h"

#include "engine/core/Log.h"

namespace tarnwick {

void ISkillWindowSystem::SetSkillButtonPostion() {
    engine::log::Error("SkillWindowSystem.SetSkillButtonPostion 未实现");
}

void ISkillWindowSystem::UseSkill() {
    engine::log::Error("SkillWindowSystem.UseSkill 未实现");
}

}  // namespace tarnwick
