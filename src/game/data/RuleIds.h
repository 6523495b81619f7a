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

// Item effects: types 1 to 78 act when the item is taken. Emblems (type 1000) are given with a
// profession card, which a continued run replays, so the continue drops the emblems it carried.
inline constexpr int FirstItemEffect = 1;
inline constexpr int LastItemEffect = 78;
inline constexpr int EmblemItemEffect = 1000;
// An item's passive is the equipment function with this base plus its effect type.
inline constexpr int ItemPassiveBase = 10000;
// Effect types whose amount is fixed by the rule, not by the item's Value (its text shows no {0}).
inline constexpr std::array<int, 15> ItemEffectsWithoutValue{29, 36, 40, 45, 47, 48, 51, 59,
                                                             60, 61, 62, 63, 64, 70, 73};
// Effect 65 takes Value hundredths of a second off the burning interval: its text shows seconds.
inline constexpr int BurnIntervalItemEffect = 65;
// Effect 52 grows maximum health per kill by its Value; a continued run adds back this much per
// saved kill, so the two must agree.
inline constexpr int BountyItemEffect = 52;
inline constexpr int BountyHealthPerKill = 15;
// The shop sells items 1 to 13 and shows their texts unformatted.
inline constexpr int FirstShopItem = 1;
inline constexpr int LastShopItem = 13;

// Cards. 11 and 12 act as often as their level, so their Value (per level) must be 1 for the
// text's {0} to tell the count.
inline constexpr int GoldCard = 10;
inline constexpr int ItemCard = 11;
inline constexpr int SkillLevelCard = 12;
inline constexpr std::array<int, 2> CardsCountedByLevel{ItemCard, SkillLevelCard};
inline constexpr int OfferedCardTer = 1;
// The quality card 11 deals its items from.
inline constexpr int ItemCardPool = 0;

// A profession card raises maximum health and heals, sets the profession and gives its emblem.
// The profession window offers 1000, 2000 and 3000 first; 3000 is a closed path and does nothing.
struct ProfessionCard {
    int card;
    float raiseHP;
    float healHP;
    int profession;
    int emblem;
    bool announces;  // sends ChooseProfessionalEvent: the first choice sets the skill offers' filter
};
inline constexpr std::array<ProfessionCard, 8> ProfessionCards{{
    {1000, 300, 300, 1, 1001, true},
    {1001, 800, 800, 11, 1011, false},
    {1002, 400, 400, 12, 1012, false},
    {1003, 1000, 1000, 13, 1013, false},
    {2000, 200, 200, 2, 1002, true},
    {2001, 800, 800, 21, 1021, false},
    {2002, 1000, 800, 22, 1022, false},
    {2003, 200, 200, 23, 1023, false},
}};
inline constexpr int ClosedProfessionCard = 3000;
inline const ProfessionCard* FindProfessionCard(int card) {
    for (const ProfessionCard& p : ProfessionCards)
        if (p.card == card) return &p;
    return nullptr;
}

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
inline std::string SkillTemplateAddress(int id) {
    return "Skill " + std::to_string(id);
}

}  // namespace tarnwick

namespace tarnwick {

// Gear whose functions the equipment rules switch on: the eight weapons and eight armours of the
// locker, the two potions that act, and the ranged weapons with the skill their attack casts.
inline constexpr std::array<int, 8> PlayerWeapons{1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008};
inline constexpr std::array<int, 8> PlayerArmors{2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008};
inline constexpr int ManaPotion = 3001;
inline constexpr int LifePotion = 3004;
inline constexpr std::array<int, 2> PlayerPotions{ManaPotion, LifePotion};
struct RangedWeapon {
    int weapon;
    int attackSkill;
    float attackSpeed;
};
inline constexpr std::array<RangedWeapon, 3> RangedWeapons{
    {{1004, 6, 0.25f}, {1005, 2001, 0.4f}, {1008, 2002, 0.4f}}};

// Blessings 0 to 20; the shop window prices the next purchase as (count × 0.5 + 1) × Price.
inline constexpr int BlessingCount = 21;
inline int BlessingPrice(int basePrice, int timesBought) {
    return static_cast<int>((static_cast<float>(timesBought) * 0.5f + 1.f) * static_cast<float>(basePrice));
}

// Older versions kept ownership in these integer keys.
inline std::string LegacyInventoryKey(int itemID) {
    return "InventoryItem_" + std::to_string(itemID);
}

}  // namespace tarnwick
