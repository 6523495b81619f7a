#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Weak.h"
#include "game/player/PlayerStats.h"
#include "kit/Architecture.h"
#include "kit/ObservableValue.h"

namespace tarnwick {

class Character;
class Player;

// One learned skill: exactly the keys "skillID" and "skillLevel". The list is in learning order and
// its positions are the skill-bar slots.
using SkillEntry = std::map<std::string, int>;
using SkillList = std::vector<SkillEntry>;
// The model lives for the process and the fighters in the scene: it holds them by weak handle, so a
// scene torn down and built again leaves empty handles, never dangling pointers.
using PlayerHandle = engine::Weak<Player>;
using CharacterList = std::vector<engine::Weak<Character>>;

// The player's state during a run. Every stat is public by name (see PlayerStats.h), so callers read,
// set and subscribe to the observable values themselves.
class IPlayerModel : public kit::IModel {
  public:
    static constexpr int MaxSkills = 4;

#define TARNWICK_DECLARE_VALUE(type, name, initial, runStart, battleEnd) \
    kit::ObservableValue<type> name{initial};
#define TARNWICK_DECLARE_PLAIN(type, name, initial, runStart, battleEnd) type name = initial;
    TARNWICK_PLAYER_STATS(TARNWICK_DECLARE_VALUE, TARNWICK_DECLARE_PLAIN)
#undef TARNWICK_DECLARE_VALUE
#undef TARNWICK_DECLARE_PLAIN

    // Derived values, computed from the current stats on every call.
    virtual float HP() const = 0;
    virtual float DEF() const = 0;
    virtual float Shield_Damage_Rate() const = 0;
    virtual float Dodge() const = 0;
    virtual float MP() const = 0;
    virtual float MPSpendDecrease() const = 0;
    virtual float MaxSpeed() const = 0;
    virtual float AP_rate() const = 0;
    virtual float ap_beforeTurn() const = 0;
    virtual float AP() const = 0;
    virtual int ATK() const = 0;
    virtual float Atk_PlusDamage_HPRate() const = 0;
    virtual float AttackDamage_Rate() const = 0;
    virtual float AttackSpeed_Range() const = 0;
    virtual float CritRate() const = 0;
    virtual int CritDamage() const = 0;
    virtual float Steal() const = 0;
    virtual float CDDecrease() const = 0;
    virtual int DamageDesRate() const = 0;
    virtual int DamageDesCount() const = 0;
    virtual float BurnTime() const = 0;

    // Appends the skill at level 1: UpdateSkillEvent, then AddSomeSkill.
    virtual void AddSkill(int skillID) = 0;
    // Levels up a known skill, or learns a new one while fewer than four are held (then also
    // LearnANewSkill). False when four are held and the skill is new: nothing changes.
    virtual bool GetSkill(int skillID) = 0;
    // Appends a skill at a saved level (a restored run): UpdateSkillEvent only.
    virtual void LoadSkill(int skillID, int level) = 0;
    // The skill's level plus Level_plus; 0 for a skill not learned.
    virtual int GetSkillLevel(int skillID) const = 0;
    // UpdateSkillEvent, then RemoveSomeSkill, whether or not the skill was held.
    virtual void ForgetSkill(int skillID) = 0;
    // Empties the skill list: ResetSkillEvent.
    virtual void ResetSkill() = 0;
    // Carries the item from now on: UpdateItemEvent (the item system applies it).
    virtual void AddItem(int itemID) = 0;

    // The run-start column of the stat table, row by row in table order. afterEach is called with the
    // name of every row of the table once that row is done (also rows the run start leaves alone), so
    // the run flow can put its own steps in between (the fighter's run initialisation). HP_normal,
    // currentHP and mP are left to the run flow.
    virtual void ApplyRunStartValues(const std::function<void(std::string_view stat)>& afterEach = {}) = 0;
    // The battle-end column, in table order. The shield is left to the run flow, which announces it
    // (LoseShieldOnBattleEnd) before keeping ShieldStayRate percent of it.
    virtual void ApplyBattleEndValues() = 0;
};

}  // namespace tarnwick
