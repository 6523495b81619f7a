#pragma once
// The IDs and numbers the rules name, in one place: the rule that uses one, the content check that
// makes the tables satisfy it and the tests all include this header.
#include <algorithm>
#include <array>
#include <string>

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

// Skill IDs: the learnable skills, then the effect-only ones cast by rest stops and gear, then those
// cast by fighters and other skills. Every ID has an effect template at SkillTemplateAddress.
struct SkillIdRange {
    int first;
    int last;  // inclusive
};
inline constexpr SkillIdRange LearnableSkills{0, 45};
inline constexpr SkillIdRange RestAndGearSkills{1000, 1003};
inline constexpr SkillIdRange EffectSkills{2000, 2016};
inline constexpr std::array<SkillIdRange, 3> SkillIdRanges{LearnableSkills, RestAndGearSkills, EffectSkills};
// Effect-only skills start here; they are never offered.
inline constexpr int FirstEffectOnlySkill = 1000;
// Tiers the skill offers draw from.
inline constexpr int FirstOfferTier = 1;
inline constexpr int LastOfferTier = 5;
inline bool IsSkillId(int id) {
    return std::any_of(SkillIdRanges.begin(), SkillIdRanges.end(),
                       [id](SkillIdRange r) { return id >= r.first && id <= r.last; });
}
// The rest choices: RestData rows 1 to 5 cast these skills, in this order (row 4 is the summoning
// that armour 2002 offers, row 5 the training of weapon 1006).
inline constexpr std::array<int, 5> RestChoiceSkills{1000, 1001, 1002, 8, 1003};
// What skills 1000 to 1002 give before the difficulty's Firebone_rate: percent of maximum HP and of
// maximum MP, and gold. The rest rows show the same numbers.
inline constexpr int RestHealPercent = 30;
inline constexpr int RestManaPercent = 30;
inline constexpr int RestGold = 120;
// The effect-only skills whose rules credit their damage to the caster, or deal none: the only ones
// an enemy may fire or cast. The others credit the player's fighter or change the player's state.
inline constexpr std::array<int, 5> EnemyCastableEffectSkills{2000, 2003, 2004, 2010, 2014};
inline std::string SkillTemplateAddress(int id) {
    return "Skill " + std::to_string(id);
}

}  // namespace tarnwick
