/*
 * Checks the rules behind a cast without playing out its effects: cost, cool-down time, damage
 * figure, description text, ownership, counters and the reactions to combat events. The tests
 * rewrite rows of the shipped table with EditRow, give the player skills with Hold, then call the
 * skill system and look at its return values, the model and the events it sends. Order matters: a
 * row is edited before the call that reads it, and a Heard recorder is made before the cast it
 * should catch. SkillDamageRate is a percentage with 100 as neutral, so tests that rebuild exact
 * figures set it first.
 */
#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "game/data/RuleIds.h"
#include "game/frame/CombatEvents.h"
#include "game/frame/RunEvents.h"
#include "game/skills/ISkillWindowSystem.h"
#include "game/skills/SkillFixture.h"

namespace tarnwick::testing {
namespace {

// Loading runs over several frames and ends in a single ready event that carries the complete set.
// After that each row must be found by id and in the list of its tier.
TEST_F(SkillTest, EveryTemplateLoadsAndIsAnnouncedOnce) {
    Frames(5);
    ASSERT_EQ(ready->size(), 1u);
    const SkillData& table = *data->skillData();
    ASSERT_EQ(table.dataArray.size(), 67u);
    ASSERT_NE(ready->last().skills, nullptr);
    EXPECT_EQ(ready->last().skills->size(), 67u);
    EXPECT_EQ(skills->LoadedCount(), 67);
    for (const auto& row : table.dataArray) {
        EXPECT_NE(skills->GetSkill(row.ID), nullptr) << row.ID;
        const auto& tier = skills->skill_Ter.at(row.Ter);
        EXPECT_NE(std::find(tier.begin(), tier.end(), row.ID), tier.end()) << row.ID;
        // Membership in OneTimeSkill marks a skill with a cool-down of at most 1000. The
        // comparison below works both ways, so a missing entry fails as well as one too many.
        const bool timed = std::find(skills->OneTimeSkill.begin(), skills->OneTimeSkill.end(), row.ID) !=
                           skills->OneTimeSkill.end();
        EXPECT_EQ(timed, row.CoolDown <= 1000) << row.ID;
    }
    EXPECT_EQ(skills->skillLists.front(), table.dataArray.front().ID);
}

TEST_F(SkillTest, CostZeroCastsWithoutMana) {
    EditRow(9, [](SkillDataRow& r) {
        r.MPSpend = 10;
        r.SpendSort = 0;
    });
    Hold(9);
    // More than the row's cost: 10 - 15 would be -5, and a negative cost would hand out mana. The
    // cost has to stop at 0, which lets the cast through with no mana at all.
    model->mPSpendDecrease = 15.f;
    model->currentMP = 0.f;
    Heard<SendSkillEvent> cast;
    Heard<PlayerUseSkillEvent> used;
    Heard<PlayerUseMPEvent> spent;
    EXPECT_FLOAT_EQ(skills->CastCost(9), 0);
    skills->UseSkillOnSkillWindow(0);
    ASSERT_EQ(cast.size(), 1u);
    EXPECT_EQ(cast.last().MPSpend, 10) << "the cast carries the unreduced cost";
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used.last().MPSpend, 0);
    EXPECT_EQ(used.last().pos, 0);
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(spent.last().MPSpend, 0);
}

// A row with SpendSort 2 is still tested against current mana. With 20 mana for a cost of 30 the
// cast is refused although 1000 gold are there, and 30, exactly the cost, is enough.
TEST_F(SkillTest, GoldCostNeedsManaToo) {
    EditRow(9, [](SkillDataRow& r) {
        r.MPSpend = 30;
        r.SpendSort = 2;
    });
    Hold(9);
    model->currentMP = 20.f;
    model->Gold = 1000;
    Heard<SendSkillEvent> cast;
    Heard<PlayerUseSkillEvent> used;
    Heard<PlayerUseMPEvent> spent;
    skills->UseSkillOnSkillWindow(0);
    // The sum is 0 only if none of the three events was sent, so a refused cast leaves no trace
    // for listeners.
    EXPECT_EQ(cast.size() + used.size() + spent.size(), 0u);
    EXPECT_EQ(model->Gold.Value(), 1000);
    model->currentMP = 30.f;
    skills->UseSkillOnSkillWindow(0);
    EXPECT_EQ(cast.size(), 1u);
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used.last().SpendSort, 2);
}

// With one skill owned, slots 1 and 3 are empty, and 4 and -1 lie outside the four slots. Each
// must be turned away before it is used as an index into the owned skills.
TEST_F(SkillTest, SlotPastTheOwnedSkillsDoesNothing) {
    Hold(9);
    model->currentMP = 500.f;
    Heard<SendSkillEvent> cast;
    Heard<PlayerUseSkillEvent> used;
    for (int slot : {1, 3, 4, -1}) skills->UseSkillOnSkillWindow(slot);
    EXPECT_EQ(cast.size() + used.size(), 0u);
}

// The seconds follow coolDown / (1 + cDDecrease * rate / 100). A reduction of 300 gives 10 / 4 =
// 2.5, and 50 at rate 2 gives 10 / 2 = 5. Cases without a usable divisor or a positive cool-down
// come out as 0.
TEST_F(SkillTest, CoolDownSeconds) {
    struct Case {
        float coolDown, cDDecrease, rate, seconds;
    } cases[] = {
        {10, 0, 1, 10},   {10, 100, 1, 5}, {10, 300, 1, 2.5f}, {10, 50, 2, 5},  // the rate multiplies the sum
        {0, 100, 1, 0},   {-3, 0, 1, 0},                                        // no cool-down: ready at once
        {10, -100, 1, 0},  // the reduction's divisor would be 0
    };
    for (const Case& c : cases) {
        EditRow(9, [&](SkillDataRow& r) { r.CoolDown = c.coolDown; });
        model->cDDecrease = c.cDDecrease;
        model->cDDecrease_Rate = c.rate;
        EXPECT_NEAR(skills->CoolDownSeconds(9), c.seconds, 1e-4)
            << "CoolDown " << c.coolDown << ", cDDecrease " << c.cDDecrease << ", rate " << c.rate;
    }
}

// On top of the usual formula skill 21 gets 1 from level 3, 2 from level 6 and 4 from level 9. The
// rows test both sides of each step.
TEST_F(SkillTest, Skill21GainsItsBonusAtTheTiers) {
    const SkillDataRow& row = *data->skillData()->GetValue(21);
    const float atk = 12, ap = 7;
    // Neutral rate, so the expected figure needs no extra factor.
    model->SkillDamageRate = 100.f;
    struct Case {
        int level;
        float bonus;
    } cases[] = {{2, 0}, {3, 1}, {5, 1}, {6, 2}, {8, 2}, {9, 4}, {12, 4}};
    for (const Case& c : cases) {
        // Rebuilt from the row by hand: the base, one change for each level past the first, and
        // the attack and AP shares. At level 3 that is the base plus two changes, so whatever
        // remains is the bonus.
        const float plain = row.BaseDamage[0] + row.BaseDamage_Change[0] * static_cast<float>(c.level - 1) +
                            row.ADCoe[0] * atk + row.APCoe[0] * ap;
        EXPECT_NEAR(skills->GetNormalDamage(21, c.level, atk, ap, 0), plain + c.bonus, 1e-3)
            << "level " << c.level;
    }
    // Other skills get no bonus.
    const SkillDataRow& other = *data->skillData()->GetValue(2);
    EXPECT_NEAR(
        skills->GetNormalDamage(2, 9, atk, ap, 0),
        other.BaseDamage[0] + other.BaseDamage_Change[0] * 8 + other.ADCoe[0] * atk + other.APCoe[0] * ap,
        1e-3);
}

// The rate is a plain factor, so the figure at 200 is twice the one at 100. It belongs to the
// player's model, yet a cast made by an enemy is doubled too.
TEST_F(SkillTest, DamageRateDoublesEveryCastersCast) {
    model->SkillDamageRate = 200.f;
    Character* enemy = MakeFighter(WhichCamp::enemy);
    const float plain = skills->GetNormalDamage(2, 1, 10, 5, 0) / 2;
    model->SkillDamageRate = 100.f;
    EXPECT_NEAR(skills->GetNormalDamage(2, 1, 10, 5, 0), plain, 1e-4);
    model->SkillDamageRate = 200.f;
    Heard<SendSkillEvent> cast;
    skills->UseSkill(2, 1, 10, 0 + 5, engine::Vec3{}, enemy);
    ASSERT_EQ(cast.size(), 1u);
    EXPECT_NEAR(cast.last().damage, 2 * plain, 1e-4);
    EXPECT_EQ(cast.last().whichCharacter, WhichCamp::enemy);
    EXPECT_EQ(cast.last().character, enemy);
}

// This form takes a finished damage figure, which arrives unchanged in the event. It has no level
// argument: the event carries the player's level of that skill even when an enemy casts, 0 while
// the player does not own it.
TEST_F(SkillTest, SecondFormCarriesThePlayersLevelOfTheSkill) {
    Character* enemy = MakeFighter(WhichCamp::enemy);
    Heard<SendSkillEvent> cast;
    skills->UseSkill(2, 33.f, enemy);
    ASSERT_EQ(cast.size(), 1u);
    EXPECT_EQ(cast.last().skillLevel, 0);
    EXPECT_EQ(cast.last().damage, 33.f);
    Hold(2, 3);
    skills->UseSkill(2, 33.f, enemy);
    EXPECT_EQ(cast.last().skillLevel, 3);
}

// Each placeholder expands to base, change per level and coefficient: {0} to 40, 15 and 20% from
// APCoe 0.2, {1} to 5, 0.5 and 150% from ADCoe 1.5. A coefficient of 0 leaves its coloured part
// out altogether. No tier is highlighted.
TEST_F(SkillTest, DescriptionOfAnUnownedSkill) {
    EditRow(9, [](SkillDataRow& r) {
        r.Description_Chinese = "造成{0}点，再{1}点";
        r.BaseDamage = {40, 5};
        r.BaseDamage_Change = {15, 0.5f};
        r.APCoe = {0.2f, 0};
        r.ADCoe = {0, 1.5f};
        r.up_1 = "一";
        r.up_2 = "二";
        r.up_3 = "三";
    });
    EXPECT_EQ(
        skills->SkillDes(9, false),
        "造成40<color=#708090>(+每级15+<color=blue>20%法伤</color>)</color>点，再5<color=#708090>(+每级0.5+"
        "<color=#FF8C00>150%攻击力</color>)</color>点"
        "\n\n<color=#708090>  lv.3 一\n  lv.6 二\n  lv.9 三</color>");
}

// One yellow tag opens before the first tier and closes after the last one reached, so the lines
// share a single pair of tags. At level 9 it closes directly before the grey one.
TEST_F(SkillTest, DescriptionColoursTheTiersReached) {
    EditRow(9, [](SkillDataRow& r) {
        r.up_1 = "一";
        r.up_2 = "二";
        r.up_3 = "三";
    });
    struct Case {
        int level;
        const char* tail;
    } cases[] = {
        {2, "\n\n<color=#708090>  lv.3 一\n  lv.6 二\n  lv.9 三</color>"},
        {4, "\n\n<color=#708090>  <color=yellow>lv.3 一</color>\n  lv.6 二\n  lv.9 三</color>"},
        {7, "\n\n<color=#708090>  <color=yellow>lv.3 一\n  lv.6 二</color>\n  lv.9 三</color>"},
        {9, "\n\n<color=#708090>  <color=yellow>lv.3 一\n  lv.6 二\n  lv.9 三</color></color>"},
    };
    int held = 0;
    for (const Case& c : cases) {
        // Hold adds to the level already owned, so it gets the difference: 2, 2, 3 and 2 for
        // levels 2, 4, 7 and 9.
        Hold(9, c.level - held);
        held = c.level;
        const std::string des = skills->SkillDes(9, true);
        const std::string tail = c.tail;
        // Keeps the subtraction below from wrapping round when the text is shorter than the
        // expected ending.
        ASSERT_GE(des.size(), tail.size());
        EXPECT_EQ(des.substr(des.size() - tail.size()), tail) << "level " << c.level;
    }
}

// The player owns level 2, and the text must show the figure for level 3.
TEST_F(SkillTest, InGameDescriptionShowsTheNextLevel) {
    Hold(2, 2);
    model->SkillDamageRate = 100.f;
    const float next = skills->GetNormalDamage(2, 3, static_cast<float>(model->ATK()), model->AP(), 0);
    char buf[32];
    // to_chars writes no closing zero, so the string is built from the start of the buffer up to
    // the returned end.
    auto end = std::to_chars(buf, buf + sizeof buf, next).ptr;
    const std::string des = skills->SkillDes(2, true);
    // The tag after the number is part of the search, so a longer figure that merely begins or
    // ends differently cannot match.
    EXPECT_NE(des.find(std::string(buf, end) + "<color=#708090>("), std::string::npos) << des;
}

// Four skills are the limit. GetSkill on a new id then returns false and leaves the list alone,
// while on an owned id it still succeeds and raises the level. The level of a skill not owned
// reads 0.
TEST_F(SkillTest, AFifthSkillIsRefusedWhileUpgradesWork) {
    for (int id : {0, 1, 2, 3}) EXPECT_TRUE(model->GetSkill(id));
    EXPECT_FALSE(model->GetSkill(5));
    EXPECT_EQ(model->skillList.size(), 4u);
    EXPECT_TRUE(model->GetSkill(2));
    EXPECT_EQ(model->GetSkillLevel(2), 2);
    EXPECT_EQ(model->GetSkillLevel(5), 0);
}

TEST_F(SkillTest, ShortDamageArraysReadZeroWithOneLine) {
    EditRow(9, [](SkillDataRow& r) {
        r.BaseDamage = {10, 20};
        r.BaseDamage_Change = {1, 2};
        r.ADCoe = {0, 0};
        r.APCoe = {0.5f};
        r.Description_Chinese = "{0}与{1}，{2}";
    });
    model->SkillDamageRate = 100.f;
    engine::log::Capture log;
    EXPECT_FLOAT_EQ(skills->GetNormalDamage(9, 1, 0, 10, 1), 20);
    EXPECT_FLOAT_EQ(skills->GetNormalDamage(9, 2, 0, 10, 1), 22);
    EXPECT_FLOAT_EQ(skills->GetNormalDamage(9, 1, 0, 10, 0), 15);
    const std::string des = skills->SkillDes(9, false);
    // The short row is read several times above, by the figures and by the description, but is
    // reported once.
    EXPECT_EQ(log.ErrorCount(), 1u);
    // A placeholder past the entries is left as written.
    EXPECT_NE(des.find("，{2}"), std::string::npos) << des;
    EXPECT_EQ(des.find("{0}"), std::string::npos);
}

// Reading a missing counter returns 0 and also inserts the key, so a read changes the map. Adding
// without an amount adds 1, hence 1 + 4 = 5. The super and normal counts live in separate maps
// that follow the same rule.
TEST_F(SkillTest, CountersInsertMissingKeys) {
    EXPECT_EQ(skills->GetSkillSuperCount(43), 0);
    EXPECT_EQ(skills->SkillSuperCount.count(43), 1u);
    skills->AddSkillSuperCount(43);
    skills->AddSkillSuperCount(43, 4);
    EXPECT_EQ(skills->GetSkillSuperCount(43), 5);
    skills->SetSkillNormalCount(41, 2);
    skills->AddSkillNormalCount(41);
    EXPECT_EQ(skills->GetSkillNormalCount(41), 3);
    EXPECT_EQ(skills->GetSkillNormalCount(7), 0);
    EXPECT_EQ(skills->SkillNormalCount.count(7), 1u);
}

// Each block first sets a value that differs from the expected one, then sends one event and
// checks at once, without stepping a frame. A hit ends the one-attack bonuses, a cast ends the
// one-skill cost reduction, and the end of the game makes the player mortal again.
TEST_F(SkillTest, EventReactions) {
    model->critRate_OneAttack = 30.f;
    model->steal_OneAttack = 5.f;
    model->maxMoveSpeed_OneAttack = 2.f;
    Tarnwick::Interface().SendEvent(PlayerAttackHitEvent{});
    EXPECT_EQ(model->critRate_OneAttack.Value(), 0);
    EXPECT_EQ(model->steal_OneAttack.Value(), 0);
    EXPECT_EQ(model->maxMoveSpeed_OneAttack.Value(), 0);

    model->mPSpendDecrease_OneSkill = 7.f;
    Tarnwick::Interface().SendEvent(PlayerUseSkillEvent{});
    EXPECT_EQ(model->mPSpendDecrease_OneSkill.Value(), 0);

    model->canDie = false;
    Tarnwick::Interface().SendEvent(GameEndEvent{false});
    EXPECT_TRUE(model->canDie);

    Heard<DecreaseSomeSkillCDEvent> cut;
    // Damage to the player does two things: it cuts the cool-down of skill 26 by 40 percent and,
    // with this value above 0, gives mana back. The test asks only that mana rises, not by how
    // much.
    skills->RestoreMPOnDamage = 4.f;
    model->currentMP = 10.f;
    const float before = model->currentMP.Value();
    Tarnwick::Interface().SendEvent(PlayerDamagedEvent{3});
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut.last().skillID, 26);
    EXPECT_EQ(cut.last().percent, 40);
    EXPECT_GT(model->currentMP.Value(), before);
}

// Both calls must leave a log line containing 未实现, "not implemented", so a caller can see that
// nothing was done.
TEST_F(SkillTest, TheSkillWindowSystemOnlyReportsItIsNotImplemented) {
    auto* windows = Tarnwick::Interface().GetSystem<ISkillWindowSystem>();
    ASSERT_NE(windows, nullptr);
    engine::log::Capture log;
    windows->SetSkillButtonPostion();
    windows->UseSkill();
    EXPECT_EQ(log.Count("未实现"), 2u);
}

}  // namespace
}  // namespace tarnwick::testing
