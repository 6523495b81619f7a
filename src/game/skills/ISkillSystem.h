#pragma once
#include "engine/scene/Math.h"
#include "kit/Architecture.h"

namespace tarnwick {

class Character;

class ISkillSystem : public kit::ISystem {
public:
    // A cast at a level with the caster's attack and spell power (the damage of entry 0 is computed).
    virtual void UseSkill(int skillID, int level, float atk, float ap, engine::Vec3 position, Character* caster) = 0;
    // A cast with a given damage.
    virtual void UseSkill(int skillID, float damage, Character* caster) = 0;
};

}  // namespace tarnwick
