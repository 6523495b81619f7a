#pragma once
#include "game/skills/ISkillSystem.h"

namespace tarnwick {

class SkillSystem : public ISkillSystem {
protected:
    void OnInit() override;
};

}  // namespace tarnwick
