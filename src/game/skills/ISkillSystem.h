#pragma once
#include <map>

#include "engine/scene/Math.h"
#include "kit/Architecture.h"
#include "kit/ObservableValue.h"

namespace tarnwick {

class Character;

class ISkillSystem : public kit::ISystem {
  public:
    // A cast at a level with the caster's attack and spell power (the damage of entry 0 is computed).
    virtual void UseSkill(int skillID, int level, float atk, float ap, engine::Vec3 position,
                          Character* caster) = 0;
    // A cast with a given damage.
    virtual void UseSkill(int skillID, float damage, Character* caster) = 0;

    // Per-run counters of super upgrades by key, and per-battle use counters by skill ID.
    std::map<int, int> SkillSuperCount;
    std::map<int, int> SkillNormalCount;
    // Percentages of maximum HP or MP regained when a battle starts or ends, and MP per hit taken.
    kit::ObservableValue<float> RestoreHPStartBattle{0};
    kit::ObservableValue<float> RestoreHPEndBattle{0};
    kit::ObservableValue<float> RestoreMPStartBattle{0};
    kit::ObservableValue<float> RestoreMPEndBattle{0};
    kit::ObservableValue<float> RestoreMPOnDamage{0};
    // Bonus damage of the player's latest attack; cleared at every battle end.
    kit::ObservableValue<float> skill24_plusDamage{0};
};

}  // namespace tarnwick
