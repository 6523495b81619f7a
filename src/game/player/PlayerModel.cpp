/*
 * Computes the player's derived stats from the fields of IPlayerModel, edits the skill and item
 * lists, and resets fields at run start and battle end. Derived values are not cached, so a
 * changed field shows in the next call. The resets come from a table generated out of
 * TARNWICK_PLAYER_STATS, where a row holds an optional setter for each of the two moments. List
 * edits are finished before their events go out, so a listener that reads the model sees the new
 * list.
 */
#include "game/player/PlayerModel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

#include "engine/core/Contract.h"
#include "game/frame/GearEvents.h"
#include "game/frame/SkillEvents.h"

namespace tarnwick {

namespace {

// The markers of the stat table's reset columns (see PlayerStats.h).
struct Keep {};
// Column treats this just like Keep: the row gets no setter.
struct ByRun {};
// Resets the field to a value-initialised T, such as 0 or an empty list.
struct Empty {};
[[maybe_unused]] constexpr Keep keep;
[[maybe_unused]] constexpr ByRun byRun;
[[maybe_unused]] constexpr Empty empty;
constexpr float kMinBurnTime = 0.1f;

// One reset cell of the stat table. The constructors are implicit so that a cell may be a marker
// or a plain value, and set tells "leave alone" apart from a real reset to T{}.
template <class T>
struct Column {
    bool set = false;
    T value{};
    Column(Keep) {}
    Column(ByRun) {}
    Column(Empty) : set(true) {}
    Column(T v) : set(true), value(std::move(v)) {}
};

using Reset = std::function<void(IPlayerModel&)>;

struct StatRow {
    std::string_view name;
    Reset runStart;
    Reset battleEnd;
};

// The row macros name T explicitly, which lets a cell convert to Column<T>; T could not be deduced
// from a marker.
template <class T>
Reset SetValueTo(kit::ObservableValue<T> IPlayerModel::*member, const Column<T>& column) {
    // An empty function stands for "no reset", so the Apply methods test it before calling.
    if (!column.set) return {};
    // The value is copied into the lambda because column is a temporary that is gone once the
    // table is built.
    return [member, v = column.value](IPlayerModel& m) { (m.*member).SetValue(v); };
}

template <class T>
Reset SetPlainTo(T IPlayerModel::*member, const Column<T>& column) {
    if (!column.set) return {};
    if constexpr (std::is_same_v<T, SkillList>) {
        // Through ResetSkill, so that the skill bar and the skill effects hear of it.
        TARNWICK_CHECK(column.value.empty(), "a skill list resets only to empty", Reset{});
        return [](IPlayerModel& m) { m.ResetSkill(); };
    } else {
        return [member, v = column.value](IPlayerModel& m) { m.*member = v; };
    }
}

// Built once, on the first call, and shared by all models: the setters hold member pointers and
// receive the model as an argument. The row name is the field's own name, spelled by the
// preprocessor.
const std::vector<StatRow>& StatTable() {
#define TARNWICK_VALUE_ROW(type, name, initial, runStart, battleEnd) \
    {#name, SetValueTo<type>(&IPlayerModel::name, runStart),         \
     SetValueTo<type>(&IPlayerModel::name, battleEnd)},
#define TARNWICK_PLAIN_ROW(type, name, initial, runStart, battleEnd) \
    {#name, SetPlainTo<type>(&IPlayerModel::name, runStart),         \
     SetPlainTo<type>(&IPlayerModel::name, battleEnd)},
    static const std::vector<StatRow> rows = {TARNWICK_PLAYER_STATS(TARNWICK_VALUE_ROW, TARNWICK_PLAIN_ROW)};
#undef TARNWICK_VALUE_ROW
#undef TARNWICK_PLAIN_ROW
    return rows;
}

// A missing key reads as 0, and the lookup adds nothing to the entry.
int ValueOf(const SkillEntry& entry, const char* key) {
    auto it = entry.find(key);
    return it == entry.end() ? 0 : it->second;
}

// Toward zero, as the rules want; out-of-range values stop at the int limits instead of overflowing.
int Truncate(float v) {
    // NaN would fail both range tests below, and casting it to int is undefined, so it is dealt
    // with first.
    if (std::isnan(v)) return 0;
    constexpr float lo = static_cast<float>(std::numeric_limits<int>::min());
    // The largest int has no exact float and rounds up to 2147483648, so the test against hi needs
    // >= to keep that value away from the cast.
    constexpr float hi = static_cast<float>(std::numeric_limits<int>::max());
    if (v <= lo) return std::numeric_limits<int>::min();
    if (v >= hi) return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

}  // namespace

float PlayerModel::HP() const {
    return HP_normal + HP_fill;
}

float PlayerModel::DEF() const {
    return def + def_inBattle;
}

float PlayerModel::Shield_Damage_Rate() const {
    return 100 - shield_Damage_Rate + shield_Damage_Rate_oneBattle;
}

float PlayerModel::Dodge() const {
    return dodge + dodge_inBattle;
}

float PlayerModel::MP() const {
    return (mP + mP_oneBattle) * mP_rate / 100;
}

float PlayerModel::MPSpendDecrease() const {
    return mPSpendDecrease + mPSpendDecrease_OneBattle + mPSpendDecrease_OneSkill;
}

// The attack and battle bonuses count only while inBattle is set; outside a battle the base speed
// stands alone.
float PlayerModel::MaxSpeed() const {
    if (!inBattle) return maxMoveSpeed;
    return maxMoveSpeed + maxMoveSpeed_OneAttack + maxMoveSpeed_OneBattle + maxMoveSpeed_EveryBattle;
}

float PlayerModel::AP_rate() const {
    return ap_Rate + ap_Rate_inBattle;
}

// Ability power before ap_Fix, which therefore changes AP but not ATK. With ap 20, HP() 200,
// hpTurnAP_rate 10, AP_rate() 150 and no battle bonus, health adds 20 and the result is 150 * 40 /
// 100 = 60.
float PlayerModel::ap_beforeTurn() const {
    return AP_rate() * (ap + ap_OneBattle + HP() * hpTurnAP_rate / 100) / 100;
}

float PlayerModel::AP() const {
    return ap_beforeTurn() * ap_Fix / 100;
}

// With atk 50, ap_beforeTurn() 60, apTurnAtk_Rate 50, atk_Rate 110 and no battle bonuses, the sum
// is 50 + 30 = 80 and the result 88.
int PlayerModel::ATK() const {
    return Truncate((atk_OneBattle + atk + ap_beforeTurn() * apTurnAtk_Rate / 100) *
                    (atk_Rate_OneBattle + atk_Rate) / 100);
}

float PlayerModel::Atk_PlusDamage_HPRate() const {
    const float s = atk_PlusDamage_HPRate + atk_PlusDamage_HPRate_oneBattle;
    // Under a shield the sum is scaled by a percentage: 20 at a rate of 150 gives 30.
    if (Shield > 0) return s * atk_PlusDamage_HPRate_withShieldRate_oneBattle / 100;
    return s;
}

float PlayerModel::AttackDamage_Rate() const {
    return (attackDamage_Rate + attackDamage_Rate_OneBattle) * attackDamage_Rate_Rate / 100;
}

float PlayerModel::AttackSpeed_Range() const {
    return (attackSpeed_Range - attackSpeed_Range_OneBattle + 100) / 100;
}

float PlayerModel::CritRate() const {
    return std::min(critRate + critRate_OneAttack + critRate_OneBattle, 100.f);
}

// Uses the uncapped sum, since CritRate stops at 100. A total chance of 120 with critical damage
// of 150 gives 170.
int PlayerModel::CritDamage() const {
    // Chance beyond 100 % turns into critical damage, point for point.
    const float beyond = std::max(critRate + critRate_OneAttack + critRate_OneBattle - 100.f, 0.f);
    return Truncate(critDamage + critDamage_OneBattle + beyond);
}

float PlayerModel::Steal() const {
    return steal + steal_OneAttack + steal_OneBattle + steal_OnLowHealth;
}

float PlayerModel::CDDecrease() const {
    return (cDDecrease + cDDecrease_OneBattle + cDDecrease_Rest) * cDDecrease_Rate;
}

int PlayerModel::DamageDesRate() const {
    return Truncate(damageDesRate + damageDesRate_OneBattle + damageDesRate_OneHitted +
                    damageDesRate_professional);
}

int PlayerModel::DamageDesCount() const {
    return damageDesCount + damageDesCount_OneHitted + damageDesCount_OneBattle;
}

float PlayerModel::BurnTime() const {
    // Bonuses that shorten the interval stack; below this a fighter would burn every frame.
    return std::max(kMinBurnTime, burnTime - burnTime_oneBattle);
}

// Checks neither for a duplicate nor for MaxSkills; GetSkill does both before it calls this.
void PlayerModel::AddSkill(int skillID) {
    skillList.push_back({{"skillID", skillID}, {"skillLevel", 1}});
    SendEvent(UpdateSkillEvent{});
    SendEvent(AddSomeSkill{skillID});
}

bool PlayerModel::GetSkill(int skillID) {
    for (auto& entry : skillList) {
        if (ValueOf(entry, "skillID") != skillID) continue;
        entry["skillLevel"] += 1;
        // The return has to follow directly, because a listener that changes skillList would
        // invalidate the loop.
        SendEvent(UpdateSkillEvent{});
        return true;
    }
    // Tested only after the search, so a held skill can still level up when the list is full.
    if (static_cast<int>(skillList.size()) >= MaxSkills) return false;
    AddSkill(skillID);
    SendEvent(LearnANewSkill{skillID});
    return true;
}

void PlayerModel::LoadSkill(int skillID, int level) {
    skillList.push_back({{"skillID", skillID}, {"skillLevel", level}});
    SendEvent(UpdateSkillEvent{});
}

// Level_plus is added on reading and never stored here: a stored level of 2 with a bonus of 1
// gives 3.
int PlayerModel::GetSkillLevel(int skillID) const {
    for (const auto& entry : skillList)
        if (ValueOf(entry, "skillID") == skillID) return ValueOf(entry, "skillLevel") + Level_plus;
    return 0;
}

void PlayerModel::ForgetSkill(int skillID) {
    auto it = std::find_if(skillList.begin(), skillList.end(), [skillID](const SkillEntry& entry) {
        return ValueOf(entry, "skillID") == skillID;
    });
    // Erasing closes the gap, so the skills behind it move one slot forward.
    if (it != skillList.end()) skillList.erase(it);
    SendEvent(UpdateSkillEvent{});
    SendEvent(RemoveSomeSkill{skillID});
}

void PlayerModel::ResetSkill() {
    skillList.clear();
    SendEvent(ResetSkillEvent{});
}

void PlayerModel::AddItem(int itemID) {
    itemList.push_back(itemID);
    SendEvent(UpdateItemEvent{itemID});
}

void PlayerModel::ApplyRunStartValues(const std::function<void(std::string_view stat)>& afterEach) {
    for (const auto& row : StatTable()) {
        // The reset runs before afterEach, so a step hooked to a row finds that row's new value
        // while later rows still await their reset.
        if (row.runStart) row.runStart(*this);
        if (afterEach) afterEach(row.name);
    }
}

// Rows without a battle-end setter are skipped, so their fields carry over past the battle.
void PlayerModel::ApplyBattleEndValues() {
    for (const auto& row : StatTable())
        if (row.battleEnd) row.battleEnd(*this);
}

}  // namespace tarnwick
