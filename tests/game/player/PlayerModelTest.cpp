/*
 * Tests the player model alone in its container: the totals it derives from base and bonus stats,
 * its skill and item lists, and the two resets at run start and battle end. The fixture turns each
 * skill or item event into a short string, so a test can compare both what was sent and in which
 * order. The resets are driven by a table that gives the expected value of a stat after each of
 * them. Every test starts from a newly built model because the container is destroyed in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "game/frame/GearEvents.h"
#include "game/frame/SkillEvents.h"
#include "game/player/PlayerModel.h"

namespace tarnwick {
namespace {

struct PlayerOnly : kit::Architecture<PlayerOnly> {
    void Init() override { RegisterModel<IPlayerModel>(std::make_unique<PlayerModel>()); }
};

class PlayerModelTest : public ::testing::Test {
  protected:
    // The handlers are registered before a test acts, so the log covers all it does. Tests that
    // need only the later events clear the log after their preparation.
    void SetUp() override {
        auto& c = PlayerOnly::Interface();
        p = c.GetModel<IPlayerModel>();
        c.RegisterEvent<UpdateSkillEvent>([this](UpdateSkillEvent) { events.push_back("Update"); });
        c.RegisterEvent<AddSomeSkill>(
            [this](AddSomeSkill e) { events.push_back("Add " + std::to_string(e.skillID)); });
        c.RegisterEvent<LearnANewSkill>(
            [this](LearnANewSkill e) { events.push_back("Learn " + std::to_string(e.skillID)); });
        c.RegisterEvent<RemoveSomeSkill>(
            [this](RemoveSomeSkill e) { events.push_back("Remove " + std::to_string(e.skillID)); });
        c.RegisterEvent<ResetSkillEvent>([this](ResetSkillEvent) { events.push_back("Reset"); });
        c.RegisterEvent<UpdateItemEvent>(
            [this](UpdateItemEvent e) { events.push_back("Item " + std::to_string(e.itemID)); });
    }
    void TearDown() override { PlayerOnly::DestroyForTests(); }

    std::vector<int> SkillIDs() const {
        std::vector<int> ids;
        // An entry maps key names to integers; at() throws if an entry has no skillID, where a
        // default of 0 would look like a real skill.
        for (const auto& e : p->skillList) ids.push_back(e.at("skillID"));
        return ids;
    }

    IPlayerModel* p = nullptr;
    std::vector<std::string> events;
};

// --- derived values ---------------------------------------------------------------------------

TEST_F(PlayerModelTest, ConstructorValuesMatchTheStatTable) {
    EXPECT_EQ(p->Name.Value(), "KVR");
    EXPECT_FLOAT_EQ(p->HP_normal, 800);
    EXPECT_FLOAT_EQ(p->currentHP, 10);
    EXPECT_FLOAT_EQ(p->mP_oneBattle, 300);
    EXPECT_FLOAT_EQ(p->cDDecrease_Rate, 1);
    // These are the values before any run. A run start replaces some of them: critDamage goes from
    // 150 to 200 and mP_oneBattle from 300 to 0.
    EXPECT_EQ(p->critDamage.Value(), 150);
    EXPECT_EQ(p->RestPoint.Value(), 2);
    EXPECT_TRUE(p->canDie);
    EXPECT_FALSE(p->inBattle);
    EXPECT_FALSE(p->Player);
    // Out of battle at construction: (300 + 300) x 100 / 100.
    EXPECT_FLOAT_EQ(p->MP(), 600);
}

TEST_F(PlayerModelTest, DerivedValuesSumEveryPart) {
    // Distinct values, so that a missing or doubled part shows in the result.
    p->HP_normal = 800;
    p->HP_fill = 200;
    p->def = 50;
    p->def_inBattle = 7;
    p->shield_Damage_Rate = 30;
    p->shield_Damage_Rate_oneBattle = 4;
    p->dodge = 11;
    p->dodge_inBattle = 3;
    p->mP = 300;
    p->mP_oneBattle = 100;
    p->mP_rate = 150;
    p->mPSpendDecrease = 1;
    p->mPSpendDecrease_OneBattle = 2;
    p->mPSpendDecrease_OneSkill = 4;
    p->attackDamage_Rate = 100;
    p->attackDamage_Rate_OneBattle = 20;
    p->attackDamage_Rate_Rate = 50;
    p->attackSpeed_Range = 100;
    p->attackSpeed_Range_OneBattle = 30;
    // Powers of two give each combination of parts its own sum, so 15 can only come from all four.
    p->steal = 1;
    p->steal_OneAttack = 2;
    p->steal_OneBattle = 4;
    p->steal_OnLowHealth = 8;
    p->cDDecrease = 10;
    p->cDDecrease_OneBattle = 5;
    p->cDDecrease_Rest = 2;
    p->cDDecrease_Rate = 0.5f;
    p->damageDesRate = 10;
    p->damageDesRate_OneBattle = 5;
    p->damageDesRate_OneHitted = 2;
    p->damageDesRate_professional = 1.9f;
    p->damageDesCount = 3;
    p->damageDesCount_OneHitted = 5;
    p->damageDesCount_OneBattle = 7;
    p->burnTime = 1;
    p->burnTime_oneBattle = 0.25f;
    p->ap = 50;
    p->ap_OneBattle = 10;
    p->hpTurnAP_rate = 10;
    p->ap_Rate = 100;
    p->ap_Rate_inBattle = 50;
    p->ap_Fix = 50;

    EXPECT_FLOAT_EQ(p->HP(), 1000);
    EXPECT_FLOAT_EQ(p->DEF(), 57);
    // The two parts set above give 34; the remaining 40 comes from elsewhere in the model, so a
    // change there moves this result as well.
    EXPECT_FLOAT_EQ(p->Shield_Damage_Rate(), 74);
    EXPECT_FLOAT_EQ(p->Dodge(), 14);
    // The battle part joins the base before the rate applies: (300 + 100) x 150 % = 600.
    EXPECT_FLOAT_EQ(p->MP(), 600);
    EXPECT_FLOAT_EQ(p->MPSpendDecrease(), 7);
    // The first two rates add up and the third scales the sum: (100 + 20) x 50 % = 60.
    EXPECT_FLOAT_EQ(p->AttackDamage_Rate(), 60);
    EXPECT_FLOAT_EQ(p->AttackSpeed_Range(), 1.7f);
    EXPECT_FLOAT_EQ(p->Steal(), 15);
    // (10 + 5 + 2) x 0.5 = 8.5; here the rate is a plain factor, not a percentage.
    EXPECT_FLOAT_EQ(p->CDDecrease(), 8.5f);
    EXPECT_EQ(p->DamageDesRate(), 18);  // 18.9 cut
    EXPECT_EQ(p->DamageDesCount(), 15);
    // The battle part shortens the time: 1 - 0.25.
    EXPECT_FLOAT_EQ(p->BurnTime(), 0.75f);
    // 1000 health at 10 % gives 100; (50 + 10 + 100) at 150 % is 240; final 50 %.
    EXPECT_FLOAT_EQ(p->AP_rate(), 150);
    EXPECT_FLOAT_EQ(p->ap_beforeTurn(), 240);
    EXPECT_FLOAT_EQ(p->AP(), 120);
}

TEST_F(PlayerModelTest, MaxSpeedAddsItsBonusesOnlyInBattle) {
    p->maxMoveSpeed = 10;
    p->maxMoveSpeed_OneAttack = 1;
    p->maxMoveSpeed_OneBattle = 2;
    p->maxMoveSpeed_EveryBattle = 4;
    // The three bonuses are already set here but don't count until inBattle is true; then 10 + 1 +
    // 2 + 4 = 17.
    EXPECT_FLOAT_EQ(p->MaxSpeed(), 10);
    p->inBattle = true;
    EXPECT_FLOAT_EQ(p->MaxSpeed(), 17);
}

TEST_F(PlayerModelTest, CritChanceBeyondHundredTurnsIntoCritDamage) {
    // The first three fields add up to the chance, which is capped at 100. The whole points above
    // 100 are added to the two damage parts.
    struct Case {
        float rate, oneAttack, oneBattle;
        int damage, damageOneBattle;
        float wantRate;
        int wantDamage;
    };
    // In the first row 200 + 15 + 30 = 245. In the last, 20.9 points over count as 20, so 200 - 10
    // + 20 = 210.
    const Case cases[] = {
        {100, 20, 10, 200, 15, 100, 245},  // 130 in all: 30 points over
        {60, 0, 0, 150, 0, 60, 150},       // below 100 adds nothing, and takes nothing away
        {99.5f, 1, 0, 200, 0, 100, 200},   // half a point over is cut
        {120.9f, 0, 0, 200, -10, 100, 210},
    };
    for (const auto& c : cases) {
        // The rows share one model, so each sets all five inputs and nothing carries over from the
        // row before.
        p->critRate = c.rate;
        p->critRate_OneAttack = c.oneAttack;
        p->critRate_OneBattle = c.oneBattle;
        p->critDamage = c.damage;
        p->critDamage_OneBattle = c.damageOneBattle;
        EXPECT_FLOAT_EQ(p->CritRate(), c.wantRate) << c.rate << "+" << c.oneAttack << "+" << c.oneBattle;
        EXPECT_EQ(p->CritDamage(), c.wantDamage) << c.rate << "+" << c.oneAttack << "+" << c.oneBattle;
    }
}

TEST_F(PlayerModelTest, AtkIsTruncatedTowardZero) {
    // The flat parts and the share taken from ap are summed first, then scaled by the sum of both
    // rates. The cut to an integer comes last, after the scaling.
    struct Case {
        int atk;
        float oneBattle;
        int rate;
        float rateOneBattle, ap;
        int apTurn;
        int want;
    };
    const Case cases[] = {
        {20, 0, 150, 0, 0, 0, 30},
        {7, 0, 150, 0, 0, 0, 10},    // 10.5
        {-7, 0, 150, 0, 0, 0, -10},  // -10.5 goes up to -10, not down to -11
        // (5.5 + 20 + 50 x 20 %) x 110 % = 39.05
        {20, 5.5f, 100, 10, 50, 20, 39},
    };
    for (const auto& c : cases) {
        p->atk = c.atk;
        p->atk_OneBattle = c.oneBattle;
        p->atk_Rate = c.rate;
        p->atk_Rate_OneBattle = c.rateOneBattle;
        p->ap = c.ap;
        // This is the percentage of ap that counts as attack: with ap 50 and 20 here, 10 points
        // are added.
        p->apTurnAtk_Rate = c.apTurn;
        EXPECT_EQ(p->ATK(), c.want) << "atk " << c.atk << " rate " << c.rate;
    }
}

TEST_F(PlayerModelTest, AtkPlusDamageFollowsTheShield) {
    p->atk_PlusDamage_HPRate = 10;
    p->atk_PlusDamage_HPRate_oneBattle = 5;
    p->atk_PlusDamage_HPRate_withShieldRate_oneBattle = 40;
    p->Shield = 30;
    // While a shield is up, only 40 % of the two rates counts: (10 + 5) x 40 % = 6. Without one
    // the full 15 applies.
    EXPECT_FLOAT_EQ(p->Atk_PlusDamage_HPRate(), 6);
    // Half a point still counts as a shield, so the value must not be cut to an integer before the
    // comparison with zero.
    p->Shield = 0.5f;
    EXPECT_FLOAT_EQ(p->Atk_PlusDamage_HPRate(), 6);
    p->Shield = 0;
    EXPECT_FLOAT_EQ(p->Atk_PlusDamage_HPRate(), 15);
}

// --- skills and items -------------------------------------------------------------------------

TEST_F(PlayerModelTest, LearningANewSkillThenLevellingItUp) {
    EXPECT_TRUE(p->GetSkill(5));
    // The list change is announced first, then the added ID, then that it is newly learned.
    EXPECT_EQ(events, (std::vector<std::string>{"Update", "Add 5", "Learn 5"}));
    events.clear();

    EXPECT_TRUE(p->GetSkill(5));
    // A skill already held only gains a level, so neither Add nor Learn is sent again and the list
    // keeps one entry.
    EXPECT_EQ(events, (std::vector<std::string>{"Update"}));
    ASSERT_EQ(p->skillList.size(), 1u);
    EXPECT_EQ(p->skillList[0], (SkillEntry{{"skillID", 5}, {"skillLevel", 2}}));
}

TEST_F(PlayerModelTest, AFifthSkillIsRefusedButHeldOnesStillLevelUp) {
    // Four skills fill the list. ID 0 is among them, so it takes up a slot like the others.
    for (int id : {3, 0, 17, 42}) ASSERT_TRUE(p->GetSkill(id));
    events.clear();

    EXPECT_FALSE(p->GetSkill(9));
    // A refusal must not even send the update event, since nothing in the list has changed.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(SkillIDs(), (std::vector<int>{3, 0, 17, 42}));

    // The limit applies to new IDs only; a held one goes from level 1 to 2 even with the list
    // full.
    EXPECT_TRUE(p->GetSkill(17));
    EXPECT_EQ(p->GetSkillLevel(17), 2);
}

TEST_F(PlayerModelTest, SkillLevelAddsLevelPlusOnlyToLearnedSkills) {
    p->LoadSkill(12, 3);
    p->Level_plus = 2;
    // Saved level 3 plus the bonus 2. An ID that isn't held gives 0 and not 2, so 0 can be read as
    // not learned.
    EXPECT_EQ(p->GetSkillLevel(12), 5);
    EXPECT_EQ(p->GetSkillLevel(13), 0);
    EXPECT_EQ(p->GetSkillLevel(0), 0);  // skill 0 is a real skill ID, not a missing entry
}

TEST_F(PlayerModelTest, LoadSkillAppendsAtTheSavedLevelWithoutLearning) {
    p->LoadSkill(7, 9);
    // Unlike GetSkill, loading sends neither Add nor Learn, so listeners to those events don't
    // take a restored skill for a new one.
    EXPECT_EQ(events, (std::vector<std::string>{"Update"}));
    EXPECT_EQ(p->GetSkillLevel(7), 9);
}

TEST_F(PlayerModelTest, ForgettingKeepsTheOtherSlotsInOrderAndAlwaysAnnounces) {
    for (int id : {1, 2, 3}) p->AddSkill(id);
    events.clear();

    p->ForgetSkill(2);
    // Removing the middle entry closes the gap, and the later skill moves up without a change of
    // order.
    EXPECT_EQ(SkillIDs(), (std::vector<int>{1, 3}));
    EXPECT_EQ(events, (std::vector<std::string>{"Update", "Remove 2"}));
    events.clear();

    // ID 30 was not held: the list stays the same, but both events go out, so a Remove event is no
    // proof that a skill was there.
    p->ForgetSkill(30);
    EXPECT_EQ(SkillIDs(), (std::vector<int>{1, 3}));
    EXPECT_EQ(events, (std::vector<std::string>{"Update", "Remove 30"}));
}

TEST_F(PlayerModelTest, ResetSkillAndAddItem) {
    p->AddSkill(1);
    p->AddItem(9);
    p->AddItem(4);
    EXPECT_EQ(p->itemList, (std::vector<int>{9, 4}));
    events.clear();

    p->ResetSkill();
    EXPECT_TRUE(p->skillList.empty());
    // Clearing all skills sends one Reset and no Remove for each skill. The items are left alone,
    // as the next list check shows.
    EXPECT_EQ(events, (std::vector<std::string>{"Reset"}));
    events.clear();

    p->AddItem(9);  // the same item twice is carried twice
    EXPECT_EQ(p->itemList, (std::vector<int>{9, 4, 9}));
    EXPECT_EQ(events, (std::vector<std::string>{"Item 9"}));
}

// --- run start and battle end -----------------------------------------------------------------

// A stat read as a number, with what the two resets make of it (nothing: left alone).
struct ResetCase {
    const char* name;
    // Both accessors go through float so that bool, int and float stats fit in one table.
    std::function<void(IPlayerModel&, float)> set;
    std::function<float(const IPlayerModel&)> get;
    // An empty optional means that the reset must leave the stat as it was, which differs from an
    // expected 0.
    std::optional<float> runStart;
    std::optional<float> battleEnd;
    // A bool can't hold the out-of-range marker that the test uses for numbers, so it needs
    // separate handling.
    bool isBool;
};

// Builds both accessors from one pointer to member. T is deduced from the stat, so the casts to
// and from float follow the declared type and a row needn't name it.
template <class T>
ResetCase Row(const char* name, kit::ObservableValue<T> IPlayerModel::*m, std::optional<float> runStart,
              std::optional<float> battleEnd) {
    return {name,
            [m](IPlayerModel& p, float v) { (p.*m).SetValue(static_cast<T>(v)); },
            [m](const IPlayerModel& p) { return static_cast<float>((p.*m).Value()); },
            runStart,
            battleEnd,
            std::is_same_v<T, bool>};
}

const std::vector<ResetCase>& ResetCases() {
    using M = IPlayerModel;
    const std::optional<float> none;
    // Built at the first call and kept, so the returned reference stays valid. In each row the run
    // start column comes before the battle end column. A stat with a new reset value needs its
    // column changed here.
    static const std::vector<ResetCase> cases = {
        Row("GameSpeed", &M::GameSpeed, none, none),
        Row("InGame", &M::InGame, 1, none),
        Row("CanMove", &M::CanMove, 1, none),
        Row("CanHitted", &M::CanHitted, 1, 1),
        Row("Gold", &M::Gold, 0, none),
        Row("GoldRate", &M::GoldRate, none, none),
        Row("HP_normal", &M::HP_normal, none, none),  // the run flow's: difficulty row
        Row("HP_fill", &M::HP_fill, 0, 0),
        Row("currentHP", &M::currentHP, none, none),
        Row("def", &M::def, 50, none),
        Row("def_BattleADD", &M::def_BattleADD, none, 0),
        Row("Shield", &M::Shield, 0, none),  // the run flow keeps part of it after a battle
        Row("shield_Damage_Rate_oneBattle", &M::shield_Damage_Rate_oneBattle, 0, none),
        Row("damageDesRate_OneHitted", &M::damageDesRate_OneHitted, none, none),
        Row("damageDesRate_OneBattle", &M::damageDesRate_OneBattle, 0, 0),
        Row("damage_threshold", &M::damage_threshold, none, 0),
        Row("mP", &M::mP, none, none),
        Row("mP_oneBattle", &M::mP_oneBattle, 0, 0),  // before the fighter reads it: no 300 in the first run
        Row("currentMP", &M::currentMP, none, none),
        Row("mPSpendDecrease_OneSkill", &M::mPSpendDecrease_OneSkill, 0, none),
        Row("maxMoveSpeed", &M::maxMoveSpeed, 10, none),
        Row("maxMoveSpeed_OneAttack", &M::maxMoveSpeed_OneAttack, none, none),
        Row("atk_PlusDamage_HPRate_withShieldRate_oneBattle",
            &M::atk_PlusDamage_HPRate_withShieldRate_oneBattle, 100, 100),
        Row("critRate", &M::critRate, 5, none),
        Row("critRate_OneAttack", &M::critRate_OneAttack, none, 0),
        Row("critDamage", &M::critDamage, 200, none),
        Row("critDamage_OneBattle", &M::critDamage_OneBattle, 0, 0),
        Row("steal_OneAttack", &M::steal_OneAttack, none, none),
        Row("skillCrit", &M::skillCrit, 0, none),
        Row("cDDecrease_Rest", &M::cDDecrease_Rest, none, none),
        Row("cDDecrease_Rate", &M::cDDecrease_Rate, 1, none),
        Row("burnTime_oneBattle", &M::burnTime_oneBattle, 0, none),
        Row("BurnAPRate", &M::BurnAPRate, 30, none),
        Row("SummonCount", &M::SummonCount, 3, none),
    };
    return cases;
}

TEST_F(PlayerModelTest, RunStartAndBattleEndColumns) {
    for (const auto& c : ResetCases()) {
        // Each stat goes through both resets on the same model. That is sound because the marker
        // is written again just before each reset.
        for (bool battleEnd : {false, true}) {
            const auto& want = battleEnd ? c.battleEnd : c.runStart;
            // A value no column holds; for a bool, the opposite of what the reset would give.
            const float junk = c.isBool ? (want ? 1 - *want : 1 - c.get(*p)) : 77;
            c.set(*p, junk);
            if (battleEnd)
                p->ApplyBattleEndValues();
            else
                p->ApplyRunStartValues();
            // With no expected value, the marker itself must survive. Gold set to 77 becomes 0 at
            // run start but stays 77 after a battle. CanMove is set to 0 before a run start, so
            // reading 1 shows that the reset wrote it.
            EXPECT_FLOAT_EQ(c.get(*p), want.value_or(junk))
                << c.name << (battleEnd ? " after a battle" : " at run start");
        }
    }
}

TEST_F(PlayerModelTest, ResetsOfThePlainFieldsAndLists) {
    p->AddSkill(4);
    p->AddItem(8);
    p->canDie = false;
    p->inBattle = true;
    // Adding the skill and the item has filled the log, and the battle end below must be shown to
    // send nothing.
    events.clear();

    p->ApplyBattleEndValues();
    EXPECT_FALSE(p->inBattle);
    // The battle end clears inBattle but doesn't restore canDie; that is left to the run start.
    EXPECT_FALSE(p->canDie);
    EXPECT_EQ(SkillIDs(), (std::vector<int>{4}));
    EXPECT_EQ(p->itemList, (std::vector<int>{8}));
    EXPECT_TRUE(events.empty());

    // Set again because the battle end has just cleared it; otherwise the check after the run
    // start would prove nothing.
    p->inBattle = true;
    p->ApplyRunStartValues();
    EXPECT_TRUE(p->canDie);
    EXPECT_FALSE(p->inBattle);
    EXPECT_TRUE(p->skillList.empty());
    EXPECT_TRUE(p->itemList.empty());
    // Both lists were emptied, yet the skill reset is the one event sent: dropping the items sends
    // no item event.
    EXPECT_EQ(events, (std::vector<std::string>{"Reset"}));
}

TEST_F(PlayerModelTest, RunStartGoesInTableOrderAndLetsTheRunFlowStepIn) {
    p->AddItem(8);
    p->Gold = 40;
    std::vector<std::string> order;
    bool itemsGoneGoldNotYet = false;
    // The callback receives the name of each table row as the run start reaches it, which lets a
    // caller act between two rows.
    p->ApplyRunStartValues([&](std::string_view stat) {
        order.emplace_back(stat);
        // At the itemList row the items are already gone while Gold still holds 40. The callback
        // thus runs after its own row is applied and before later ones, so a value it writes for
        // its own row isn't overwritten by that row.
        if (stat == "itemList") itemsGoneGoldNotYet = p->itemList.empty() && p->Gold == 40;
    });
    EXPECT_TRUE(itemsGoneGoldNotYet);

    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front(), "canDie");
    EXPECT_EQ(order.back(), "SummonCount");
    // Every row is an anchor, also those the run start leaves to the run flow or leaves alone.
    const std::vector<std::string> expected = {
        "canDie",   "GameSpeed",  "InGame",       "inBattle",   "CanMove",   "skillList",
        "itemList", "Gold",       "HP_normal",    "HP_fill",    "currentHP", "Shield",
        "mP",       "currentMP",  "maxMoveSpeed", "atk",        "critRate",  "critDamage",
        "ap",       "Level_plus", "posionPower",  "SummonCount"};
    // Each search starts at the previous match, so the names must appear in this order, but other
    // rows may lie between them.
    auto it = order.begin();
    for (const auto& name : expected) {
        it = std::find(it, order.end(), name);
        ASSERT_NE(it, order.end()) << name << " missing or out of order";
        // The ordered search stops at the first match and would miss a name reported twice; the
        // count catches that.
        EXPECT_EQ(std::count(order.begin(), order.end(), name), 1) << name;
    }
}

TEST_F(PlayerModelTest, ASecondRunStartNotifiesNoWatcher) {
    int calls = 0;
    // Registered while critRate is still at its constructed value, so the first run start is a
    // real change for it.
    p->critRate.Register([&](const float&) { ++calls; });
    p->Gold.Register([&](const int&) { ++calls; });
    p->CanHitted.Register([&](const bool&) { ++calls; });
    p->HP_fill.Register([&](const float&) { ++calls; });
    // Moves two stats off their run start values so that the reset has something to change. These
    // writes notify as well, hence the counter goes back to 0 afterwards.
    p->Gold = 40;
    p->HP_fill = 3;
    calls = 0;

    p->ApplyRunStartValues();
    EXPECT_EQ(calls, 3);  // critRate 0 -> 5, Gold, HP_fill; CanHitted already true
    calls = 0;
    // The stats already hold their run start values, and writing an equal value notifies nobody.
    p->ApplyRunStartValues();
    // The battle end is silent too: it would set CanHitted to true and HP_fill to 0, which they
    // already are, and it leaves critRate and Gold alone.
    p->ApplyBattleEndValues();
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace tarnwick
