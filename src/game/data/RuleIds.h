#pragma once
// The IDs and numbers the rules name, in one place: the rule that uses one, the content check that
// makes the tables satisfy it and the tests all include this header.
#include <algorithm>
#include <array>

namespace tarnwick {

// Difficulty levels run from 0 to this, in every game type.
inline constexpr int MaxHardLevel = 50;
inline int ClampHardLevel(int level) {
    return std::clamp(level, 0, MaxHardLevel);
}

// Starting equipment, always owned; also what an equipped ID that names no item of its kind falls
// back to.
inline constexpr int StartWeapon = 1003;
inline constexpr int StartArmor = 2001;
inline constexpr int StartPotion = 0;
inline constexpr int StartBody = 6;

// Omen groups: a run save holds one list for each of groups 0 to 11; the omen step offers only
// these groups, in this order.
inline constexpr int EnemyUpgradeGroupCount = 12;
inline constexpr std::array<int, 5> OfferedOmenGroups{0, 1, 3, 5, 7};

// The book of the map shows this GameEventData row under this HeaderData title.
inline constexpr int BookGameEvent = 12;
inline constexpr int BookHeader = 13;

// Item qualities drawn from: normal rewards and elite or boss rewards.
inline constexpr int NormalItemPool = 0;
inline constexpr int BossItemPool = 100;
inline constexpr std::array<int, 2> ItemPools{NormalItemPool, BossItemPool};

// The kinds of a level step, as LevelData.EventList lists them.
enum class StepKind : int {
    Battle = 1,
    ChooseSkill = 2,
    ItemReward = 3,
    BossItemReward = 4,
    Rest = 5,
    ExchangeProfession = 6,
    Pray = 7,
    Pray2 = 8,
    Pray3 = 9,
    NormalCard = 10,
    EnemyUpgrades = 11,
};
inline constexpr int FirstStepKind = static_cast<int>(StepKind::Battle);
inline constexpr int LastStepKind = static_cast<int>(StepKind::EnemyUpgrades);

}  // namespace tarnwick
