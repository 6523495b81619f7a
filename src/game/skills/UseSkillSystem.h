#pragma once
#include "game/skills/IUseSkillSystem.h"

namespace tarnwick {

class UseSkillSystem : public IUseSkillSystem {
  protected:
    void OnInit() override;
};

}  // namespace tarnwick
