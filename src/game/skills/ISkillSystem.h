#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Math.h"
#include "kit/Architecture.h"
#include "kit/ObservableValue.h"

namespace engine {
struct NodeTemplate;
}  // namespace engine

namespace tarnwick {

class Character;

// The skill catalogue: effect templates by skill, damage, costs and casts, descriptions, and the
// per-run and per-battle skill counters.
class ISkillSystem : public kit::ISystem {
  public:
    // A cast at a level with the caster's attack and spell power (the damage of entry 0 is computed).
    virtual void UseSkill(int skillID, int level, float atk, float ap, engine::Vec3 position,
                          Character* caster) = 0;
    // A cast with a given damage, at the level the player holds the skill at (0 when not held).
    virtual void UseSkill(int skillID, float damage, Character* caster) = 0;
    // The player's cast from a skill-bar slot, with the cost check; a slot past the owned skills
    // does nothing.
    virtual void UseSkillOnSkillWindow(int slot) = 0;
    // The damage of one damage entry at a level, with attack and spell power.
    virtual float GetNormalDamage(int skillID, int level, float atk, float ap, int entry) const = 0;
    // The cost a cast from the bar pays now: MPSpend less the player's MPSpendDecrease, not below 0.
    virtual float CastCost(int skillID) const = 0;
    // The seconds a slot cools down after a cast from the bar, with the player's CDDecrease; 0 when
    // the skill is ready at once.
    virtual float CoolDownSeconds(int skillID) const = 0;
    // The rich-text description of the skill at the player's next level of it.
    virtual std::string SkillDes(int skillID, bool inGame) const = 0;
    // The loaded effect template of a skill, or nullptr.
    virtual std::shared_ptr<const engine::NodeTemplate> GetSkill(int skillID) const = 0;

    // A missing key reads as 0 and is inserted.
    virtual int GetSkillSuperCount(int key) = 0;
    virtual void SetSkillSuperCount(int key, int value) = 0;
    virtual void AddSkillSuperCount(int key, int amount = 1) = 0;
    virtual int GetSkillNormalCount(int skillID) = 0;
    virtual void SetSkillNormalCount(int skillID, int value) = 0;
    virtual void AddSkillNormalCount(int skillID, int amount = 1) = 0;

    // Every skill ID of the table in table order; tier to its IDs; the timed skills (CoolDown at
    // most 1000). Filled once the tables are in.
    std::vector<int> skillLists;
    std::map<int, std::vector<int>> skill_Ter;
    std::vector<int> OneTimeSkill;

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
