#pragma once
#include "game/skills/ISkillSystem.h"

namespace tarnwick {

class SkillSystem : public ISkillSystem {
  public:
    void UseSkill(int skillID, int level, float atk, float ap, engine::Vec3 position,
                  Character* caster) override;
    void UseSkill(int skillID, float damage, Character* caster) override;

  protected:
    void OnInit() override;
};

}  // namespace tarnwick
