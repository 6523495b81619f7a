/*
 * Declares a skill window system that only overrides the start-up hook.
 */
#pragma once
#include "game/skills/ISkillWindowSystem.h"

namespace tarnwick {

class SkillWindowSystem : public ISkillWindowSystem {
  protected:
    void OnInit() override;
};

}  // namespace tarnwick
