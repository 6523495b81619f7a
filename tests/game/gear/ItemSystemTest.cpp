/*
 * Checks the item system against small item tables that the tests write themselves, so every
 * expected number can be traced to a row in view. One fixture boots a run with two quality pools
 * and watches how drawing, refilling and a game reset change them. The other boots one item per
 * effect type, gives items to the player through the model and compares the player's numbers
 * before and after, with a spy recording the passives that get installed. Both fixtures boot the
 * run with their table before a test body touches the systems. The effect tests begin with a fresh
 * run, because item effects add up within a run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/RuleIds.h"
#include "game/frame/GearEvents.h"
#include "game/frame/RunEvents.h"
#include "game/frame/SkillEvents.h"
#include "game/gear/ItemCardFixture.h"

namespace tarnwick {
namespace {

using testing::Changes;
using testing::ExpectChanges;
using testing::ItemCardTest;
using testing::Is;
using testing::Plus;
using testing::Times;

// Builds one JSON row of the item table. Only the four numbers vary; the image, texts and type are
// fixed filler. The numbers go in unquoted and the texts are not escaped.
std::string ItemRow(int id, int effect, int value, int quality) {
    return "{\"ID\": " + std::to_string(id) + ", \"ImageID\": 8001, \"Name_Chinese\": \"测试\", " +
           "\"Description_Chinese\": \"测试\", \"Value\": " + std::to_string(value) +
           ", \"Quality\": " + std::to_string(quality) + ", \"EffectType\": " + std::to_string(effect) +
           ", \"Type\": \"测试\"}";
}

// Field order matters: the tables below fill rows by position, so {11, 4, 1, 100} is item 11 with
// effect 4, value 1 and quality 100.
struct Row {
    int id, effect, value, quality;
};
// Joins the rows into a JSON array. The string holds just the opening bracket until the first row
// is added, so a size above 1 means a row came before and a comma is due. No rows give "[]".
std::string ItemTable(const std::vector<Row>& rows) {
    std::string s = "[";
    for (const Row& r : rows) s += (s.size() > 1 ? ",\n" : "") + ItemRow(r.id, r.effect, r.value, r.quality);
    return s + "]";
}

// How many copies of an id a pool holds; refills stack, so this can be more than one.
int Count(const std::vector<int>& v, int id) {
    return static_cast<int>(std::count(v.begin(), v.end(), id));
}

// ------------------------------------------------------------------------------------------ pools

class ItemPoolTest : public ItemCardTest {
  protected:
    // Five items of quality 0 and three of quality 100, all with the same effect and value, so
    // that only id and quality tell them apart. The pool sizes in the tests below follow from
    // these counts.
    void SetUp() override {
        ItemCardTest::SetUp();
        BootRun({{"ItemData", ItemTable({{1, 4, 1, 0},
                                         {2, 4, 1, 0},
                                         {3, 4, 1, 0},
                                         {4, 4, 1, 0},
                                         {5, 4, 1, 0},
                                         {11, 4, 1, 100},
                                         {12, 4, 1, 100},
                                         {13, 4, 1, 100}})}});
    }
};

// Walks one pool down to its last item and over the refill. The draws are random, so the test
// checks sets and counts rather than which item comes when.
TEST_F(ItemPoolTest, EveryItemOfAQualityIsDealtOnceBeforeThePoolIsRefilled) {
    EXPECT_EQ(Items()->itemLists, (std::vector<int>{1, 2, 3, 4, 5, 11, 12, 13}));
    EXPECT_EQ(Items()->item_Ter.at(0), (std::vector<int>{1, 2, 3, 4, 5}));
    std::set<int> dealt;
    for (int i = 0; i < 4; ++i) {
        const int id = Items()->GetAnItem(0);
        // The insert reports false for an id already in the set, which is how a repeat is caught.
        EXPECT_TRUE(dealt.insert(id).second) << "item " << id << " dealt twice before a refill";
    }
    // Five items less four draws. This has to be an ASSERT, since front() below needs an item to
    // be there.
    ASSERT_EQ(Items()->item_Ter.at(0).size(), 1u);
    const int last = Items()->item_Ter.at(0).front();
    EXPECT_FALSE(dealt.count(last));
    EXPECT_EQ(Items()->item_Ter.at(100).size(), 3u);  // the other quality is untouched by the draws

    // One left: the next draw refills first, so the last one is there twice and may come twice.
    const int fifth = Items()->GetAnItem(0);
    // A copy, so that putting the fifth draw back does not alter the system's own pool. The one
    // left over plus five refilled make six; one was drawn, and adding it back must give 1 to 5
    // with the last one doubled, whichever item came up.
    std::vector<int> pool = Items()->item_Ter.at(0);
    pool.push_back(fifth);
    std::sort(pool.begin(), pool.end());
    std::vector<int> expected{1, 2, 3, 4, 5, last};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(pool, expected);
    // A refill adds every quality's items without emptying their pools.
    EXPECT_EQ(Items()->item_Ter.at(100), (std::vector<int>{11, 12, 13, 11, 12, 13}));
}

// Sixty draws are ample to see all three items. Two draws leave one item; the refill makes four
// with that item in twice, and the next three draws can leave only one behind, so it must have
// come up by the fifth draw.
TEST_F(ItemPoolTest, AnExhaustedPoolKeepsDealingItsOwnQuality) {
    std::map<int, int> dealt;
    for (int i = 0; i < 60; ++i) ++dealt[Items()->GetAnItem(100)];
    for (const auto& [id, n] : dealt) EXPECT_TRUE(id >= 11 && id <= 13) << id;
    EXPECT_EQ(dealt.size(), 3u);
}

// Asks twice, so that a first miss must not leave anything behind that makes the second request
// deal.
TEST_F(ItemPoolTest, AQualityWithoutItemsDealsNothingAndSaysSo) {
    engine::log::Capture log;
    EXPECT_EQ(Items()->GetAnItem(50), IItemSystem::NoItem);
    EXPECT_EQ(Items()->GetAnItem(50), IItemSystem::NoItem);
    EXPECT_TRUE(log.Contains("no item of quality 50"));
    // The other pools still deal.
    EXPECT_NE(Items()->GetAnItem(0), IItemSystem::NoItem);
}

// Two draws leave three of the five, and the reset adds the full five again. The two drawn items
// are then present once and the other three twice, hence at least one of each id. The undrawn
// quality goes from three to six.
TEST_F(ItemPoolTest, AGameResetRefillsOnTopOfWhatIsLeft) {
    Items()->GetAnItem(0);
    Items()->GetAnItem(0);
    C().SendEvent(GameResetEvent{});
    const auto& pool = Items()->item_Ter.at(0);
    EXPECT_EQ(pool.size(), 8u);  // three left and five more
    for (int id = 1; id <= 5; ++id) EXPECT_GE(Count(pool, id), 1) << id;
    EXPECT_EQ(Items()->item_Ter.at(100).size(), 6u);
}

// -------------------------------------------------------------------------------------- effects

struct EffectCase {
    // Also fixes the item's id, so an effect may appear only once in the table.
    int effect;
    // Goes into the item's row. What it does depends on the effect: 65 with value 20 moves
    // burnTime by -0.2, while 36 has value 0 and changes its stats by fixed amounts.
    int value;
    Changes now;           // what changes the moment the item is taken
    bool passive = false;  // installs its reaction in the equipment functions, with its value
    // What the change does later, when the rule that reads it runs.
    enum class Later { None, BattleStart, BattleEnd } later = Later::None;
    // Must be set whenever later is not None, because the restore test builds a string from it;
    // null otherwise.
    const char* regains = nullptr;  // "currentHP" or "currentMP"
    // Counts events, not levels: effect 35 raises Level_plus by 2 with a single event, while
    // effect 17 with value 2 sends two.
    std::size_t skillUpdates = 0;   // UpdateSkillEvents sent
};

using L = EffectCase::Later;

// The expected outcome of the first copy of each item in a fresh run; repeats that behave
// differently have tests of their own. A stat not listed under a case must stay put, so side
// effects need an entry too. The passive-only cases take 100 + effect as value, so effect 16
// carries 116 and a value passed on for the wrong effect shows up.
std::vector<EffectCase> EffectCases() {
    std::vector<EffectCase> cases = {
        {1, 150, {{"HP_normal", Plus(150)}, {"currentHP", Plus(150)}}},
        {2, 60, {{"mP", Plus(60)}, {"currentMP", Plus(60)}}},
        {3, 10, {{"cDDecrease", Plus(10)}}},
        {4, 8, {{"atk", Plus(8)}}},
        {5, 3, {{"maxMoveSpeed_EveryBattle", Plus(3)}}},
        {6, 8, {{"critRate", Plus(8)}}},
        {7, 30, {{"critDamage", Plus(30)}}},
        {8, 10, {{"SkillDamageRate", Plus(10)}}},
        {9, 30, {{"ap", Plus(30)}}},
        {10, 3, {{"steal", Plus(3)}}},
        {11, 10, {{"skills.RestoreHPStartBattle", Plus(10)}}, false, L::BattleStart, "currentHP"},
        {12, 15, {{"skills.RestoreHPEndBattle", Plus(15)}}, false, L::BattleEnd, "currentHP"},
        {13, 20, {{"skills.RestoreMPStartBattle", Plus(20)}}, false, L::BattleStart, "currentMP"},
        {14, 25, {{"skills.RestoreMPEndBattle", Plus(25)}}, false, L::BattleEnd, "currentMP"},
        {15, 1, {{"RestPoint", Plus(1)}}},
        {17, 2, {}, false, L::None, nullptr, 2},  // levels up skills, see below
        {18, 8, {{"damageDesRate", Plus(8)}}},
        {19, 10, {{"damageDesCount", Plus(10)}}},
        {20, 25, {{"RestoreHP_Rate", Plus(25)}}},
        {21, 15, {{"atk_Rate", Plus(15)}}},
        {25, 30, {{"GoldRate", Plus(30)}}},
        {26, 2, {{"PosionSteal", Plus(2)}}},
        {28, 15, {{"attackSpeed_Range", Plus(-15)}}},
        {35, 2, {{"Level_plus", Plus(2)}}, false, L::None, nullptr, 1},
        {36, 0, {{"attackTimes", Plus(1)}, {"attackDamage_Rate", Times(0.4)}}},
        {41, 10, {{"critRate", Plus(10)}, {"skillCrit", Is(1)}}},
        {42, 20, {{"mP_rate", Plus(20)}}},
        {43, 3, {{"hp_BattleRestore_count", Plus(3)}, {"hp_BattleRestore_rate", Plus(0.5)}}},
        {44, 2, {{"mp_BattleRestore_count", Plus(2)}, {"mp_BattleRestore_rate", Plus(0.5)}}},
        {46, 100, {{"apTurnAtk_Rate", Plus(100)}, {"ap_Fix", Is(0)}}},
        {50, 3, {{"hpTurnAP_rate", Plus(3)}}},
        {51, 4, {{"HP_normal", Times(0.7)}}, true},
        {58, 5, {}},
        {60, 0, {{"skills.super.17", Is(1)}}},
        {61, 0, {{"skills.super.11", Is(1)}}},
        {62, 6, {{"SummonCount", Plus(3)}}, true},
        {63, 0, {{"skills.super.19", Is(1)}}},
        {64, 0, {{"shield_Damage_Rate", Plus(30)}}},
        {65, 20, {{"burnTime", Plus(-0.2)}}},
        {67, 30, {{"BurnDamageRate", Plus(30)}}},
        {73, 0, {{"skills.super.43", Plus(1)}}},
        {74, 30, {{"ShieldStayRate", Plus(30)}}},
        {75, 1, {{"SummonCount", Plus(1)}}},
        {76, 5, {{"dodge", Plus(5)}}},
        {77, 5, {{"posionPower", Plus(5)}}},
        {78, 10, {{"posionPower", Plus(10)}}},
        // Outside the effects: carried, but nothing happens.
        {0, 9, {}},
        {79, 9, {}},
        {EmblemItemEffect, 9, {}},
    };
    // Their reactions live in the equipment functions; the item installs them with its value.
    for (int e : {16, 22, 23, 24, 27, 29, 30, 31, 32, 33, 34, 37, 38, 39, 40, 45,
                  47, 48, 49, 52, 53, 54, 55, 56, 57, 59, 66, 68, 69, 70, 71, 72})
        cases.push_back({e, 100 + e, {}, true});
    return cases;
}

// Item IDs of the effect table: 2000 + effect, clear of the emblems' keys.
int EffectItem(const EffectCase& c) {
    return 2000 + c.effect;
}

// Takes its item rows from the same cases the tests loop over, so a new case gets its item without
// a second list to maintain.
class ItemEffectTest : public ItemCardTest {
  protected:
    void SetUp() override {
        ItemCardTest::SetUp();
        std::vector<Row> rows;
        for (const EffectCase& c : EffectCases()) rows.push_back({EffectItem(c), c.effect, c.value, 0});
        BootRun({{"ItemData", ItemTable(rows)}});
        // Registered after the boot, so the spy sees nothing of what the boot itself installs.
        spy_ = InstallFunctionSpy();
    }
    // Not owned: the spy was moved into the container, which keeps it alive.
    testing::FunctionSpy* spy_ = nullptr;
};

// Each case gets a new run, and the spy is cleared and the recorders are created only after that
// run has started. What starting a run installs or sends is therefore not counted against the
// item.
TEST_F(ItemEffectTest, EachEffectTypeChangesWhatItSaysAtOnceAndNothingElse) {
    for (const EffectCase& c : EffectCases()) {
        const std::string what = "effect " + std::to_string(c.effect);
        FreshRun();
        spy_->calls.clear();
        auto skillUpdates = Record<UpdateSkillEvent>();
        auto cycles = Record<CycleUseSkillEvent>();
        const auto before = Numbers();
        Model()->AddItem(EffectItem(c));
        // Compares every recorded number, so an effect that also touches an unlisted stat fails
        // here under that stat's name.
        ExpectChanges(before, Numbers(), c.now, what);
        EXPECT_EQ(Model()->itemList, std::vector<int>{EffectItem(c)}) << what;

        std::vector<testing::FunctionSpy::Call> passive;
        // The passive's id is the effect offset by ItemPassiveBase, and the call must be the
        // overload that takes a value. Exactly one call is expected, or none.
        if (c.passive) passive.push_back({ItemPassiveBase + c.effect, static_cast<float>(c.value), true});
        EXPECT_EQ(spy_->calls, passive) << what;
        EXPECT_EQ(skillUpdates->size(), c.skillUpdates) << what;
        if (c.effect == 58) {
            // Effect 58 changes no number; it shows only as one request to use skill 6 repeatedly,
            // with the item's value of 5 as the time.
            ASSERT_EQ(cycles->size(), 1u);
            EXPECT_EQ(cycles->front().skillID, 6);
            EXPECT_FLOAT_EQ(cycles->front().time, 5);
        } else {
            EXPECT_TRUE(cycles->empty()) << what;
        }
    }
}

// The second half of effects 11 to 14: taking the item raised a restore rate, and here the battle
// events turn that rate into health or mana.
TEST_F(ItemEffectTest, TheBattleRestoresActWhenABattleStartsOrEnds) {
    for (const EffectCase& c : EffectCases()) {
        if (c.later == L::None) continue;
        const std::string what = "effect " + std::to_string(c.effect);
        FreshRun();
        Model()->AddItem(EffectItem(c));
        // Read after the item is taken, so that the later gain is measured from the battle event
        // alone.
        const float hp = Model()->currentHP.Value(), mp = Model()->currentMP.Value();
        // Nothing moves until the battle does.
        Frames(2);
        EXPECT_FLOAT_EQ(Model()->currentHP.Value(), hp) << what;
        EXPECT_FLOAT_EQ(Model()->currentMP.Value(), mp) << what;
        // The value is a percentage: effect 11 with value 10 gives back 0.1 of HP_normal.
        const float share = static_cast<float>(c.value) / 100.f;
        // The start reads the battle's maximum mana, the end the base one.
        const float hpGain = share * Model()->HP_normal.Value();
        const float mpGain = share * (c.later == L::BattleStart ? Model()->MP() : Model()->mP.Value());
        if (c.later == L::BattleStart)
            C().SendEvent(BattleStartEvent{});
        else
            C().SendEvent(BattleEndEvent{});
        if (std::string(c.regains) == "currentHP") {
            EXPECT_NEAR(Model()->currentHP.Value(), hp + hpGain, 0.01) << what;
        } else {
            EXPECT_NEAR(Model()->currentMP.Value(), mp + mpGain, 0.01) << what;
        }
    }
}

// The total of 4 is 2 for the first copy and 1 for each of the two after it.
TEST_F(ItemEffectTest, SkillLevelsComeBackOnlyOnceEvenWhenTheItemRepeats) {
    // 35 with value 2: the first adds 2, every later one 1.
    FreshRun();
    const int item35 = 2035;
    Model()->AddItem(item35);
    EXPECT_EQ(Model()->Level_plus.Value(), 2);
    Model()->AddItem(item35);
    Model()->AddItem(item35);
    EXPECT_EQ(Model()->Level_plus.Value(), 4);
}

// The damage factors multiply: 0.4 * 0.4 = 0.16 of the starting rate, while the extra hits simply
// add up. Both are compared with the values before the first copy.
TEST_F(ItemEffectTest, TwinDaggersTwiceGiveTwoExtraHitsAtASixthOfTheDamage) {
    FreshRun();
    const float rate = Model()->attackDamage_Rate.Value();
    const int times = Model()->attackTimes.Value();
    Model()->AddItem(2036);
    Model()->AddItem(2036);
    EXPECT_EQ(Model()->attackTimes.Value(), times + 2);
    EXPECT_NEAR(Model()->attackDamage_Rate.Value(), rate * 0.16f, 1e-3);
}

// Each copy adds half of what the one before added: 30, then 15, then 7.5, which gives 30, 45 and
// 52.5. The reset event restarts the step at 30 but leaves the stat alone, hence 52.5 + 30 = 82.5.
// A new run restarts both, so its first copy ends at 30.
TEST_F(ItemEffectTest, TheCushionHalvesWithEachCopyUntilTheGameIsReset) {
    FreshRun();
    std::vector<float> rates;
    for (int i = 0; i < 3; ++i) {
        Model()->AddItem(2064);
        rates.push_back(Model()->shield_Damage_Rate.Value());
    }
    EXPECT_EQ(rates, (std::vector<float>{30, 45, 52.5f}));
    C().SendEvent(GameResetEvent{});
    Model()->AddItem(2064);
    EXPECT_FLOAT_EQ(Model()->shield_Damage_Rate.Value(), 82.5f);
    // A new run starts the halving again, also when the last one was not left through a reset.
    FreshRun();
    Model()->AddItem(2064);
    Model()->AddItem(2064);
    FreshRun();
    Model()->AddItem(2064);
    EXPECT_FLOAT_EQ(Model()->shield_Damage_Rate.Value(), 30);
}

// The total is checked rather than single levels, so it does not matter which learned skill gets
// them.
TEST_F(ItemEffectTest, TheBookOfWisdomLevelsUpLearnedSkills) {
    FreshRun();
    Model()->ResetSkill();  // what the starting armour taught
    Model()->GetSkill(3);
    Model()->GetSkill(5);
    Model()->GetSkill(5);
    const auto levels = [&] {
        int sum = 0;
        for (const auto& e : Model()->skillList) sum += e.at("skillLevel");
        return sum;
    };
    // Skill 3 at level 1 and skill 5, learned twice, at level 2. The item's value of 2 then makes
    // it 5.
    ASSERT_EQ(levels(), 3);
    Model()->AddItem(2017);  // value 2
    EXPECT_EQ(levels(), 5);
    EXPECT_EQ(Model()->skillList.size(), 2u);  // only skills already learned

    // With nothing learned the item must not teach a skill; it only logs.
    FreshRun();
    Model()->ResetSkill();
    engine::log::Capture log;
    Model()->AddItem(2017);
    EXPECT_TRUE(Model()->skillList.empty());
    EXPECT_TRUE(log.Contains("no skill learned to level up"));
}

// 777 lies outside the 2000 range the fixture fills, so the lookup fails. Both the table's message
// and the item system's own are expected, with no stat moved and no passive installed.
TEST_F(ItemEffectTest, AnItemWithoutARowIsLoggedAndChangesNothing) {
    FreshRun();
    engine::log::Capture log;
    const auto before = Numbers();
    Model()->AddItem(777);
    ExpectChanges(before, Numbers(), {}, "item 777");
    EXPECT_TRUE(spy_->calls.empty());
    EXPECT_TRUE(log.Contains("dataMap中找不到key：777"));
    EXPECT_TRUE(log.Contains("no row for item 777"));
}

}  // namespace
}  // namespace tarnwick
