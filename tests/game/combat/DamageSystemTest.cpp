/*
 * Sends single hits through the damage system and compares what the target records, the events
 * sent and the totals kept per source with values worked out by hand. The first fixture uses two
 * probe fighters whose attributes are written directly before a hit; the second adds the player,
 * whose values are set on the model instead. Attributes stay set for the rest of a test, so later
 * hits build on earlier settings unless a loop overwrites them. The totals also run on through a
 * whole test, and clearing the probe's list of hits leaves them untouched.
 */
#include <cmath>

#include "CombatFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace tarnwick::testing {
namespace {

class DamageTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        a = Probe("Attacker");
        s = Probe("Sufferer");
        Frames(1);
    }
    // One hit from a on s; the number s's Damaged1 received.
    float Hit(float amount, DamageType type = DamageType::attack, float hitPower = 1) {
        // The result is read straight after the call, so the target has to record the hit before
        // Damage returns. A dodged hit is recorded too, with damage 0.
        damage->Damage(a, s, amount, type, "测试", hitPower);
        return s->hits.back().damage;
    }
    ProbeCharacter* a = nullptr;
    ProbeCharacter* s = nullptr;
};

TEST_F(DamageTest, DodgeRollAgainstAccuracy) {
    // The fixed seed makes the number of dodges below the same on each run.
    engine::Random::Instance().Seed(7);
    Sent<CharacterDodge> dodges;
    // Defaults: dodge 0 against accuracy 100 never dodges and gives no bonus.
    for (int i = 0; i < 500; ++i) ASSERT_FLOAT_EQ(Hit(100), 100);
    EXPECT_EQ(dodges.size(), 0u);

    s->charactorProp._dodge = 30;
    // Drops the 500 hits of the first part so that the loop below counts the second batch alone.
    // The totals keep them, which is why the last check expects 2500 hits.
    s->hits.clear();
    for (int i = 0; i < 2000; ++i) Hit(100);
    int dodged = 0;
    for (auto& h : s->hits)
        if (h.type == DamageType::dodge) {
            ++dodged;
            EXPECT_EQ(h.damage, 0);
        }
    // A dodge chance of 30 % gives about 600 dodges in 2000 hits; the bounds leave 100 either way.
    EXPECT_GT(dodged, 500);
    EXPECT_LT(dodged, 700);
    EXPECT_EQ(dodges.size(), static_cast<std::size_t>(dodged));
    EXPECT_EQ(dodges.last().character, s);
    // Every hit, dodged or not, counts with its raw amount.
    EXPECT_FLOAT_EQ(damage->DamageFor_enemy().Get("测试"), 2500 * 100);
}

TEST_F(DamageTest, AccuracyAboveDodgeByMoreThanHundredIsABonusBeforeDefence) {
    // Accuracy 250 against dodge 0 leaves 250 %, so 100 becomes 250, and the defence factor 0.8
    // brings it down to 200.
    a->charactorProp._hit = 250;
    s->charactorProp.def = 50;  // defence factor 200 / 250
    EXPECT_FLOAT_EQ(Hit(100), 100 * 2.5f * 0.8f);
}

TEST_F(DamageTest, NormalHitsOnlyMeetDefence) {
    // Each of these settings would show on an attack hit: as a dodge, a crit or restored hit
    // points. A normal hit must ignore them all and meet only the factor 200 / (200 + 100), giving
    // about 66.67. Fifty rounds give a stray random roll the chance to show.
    s->charactorProp._dodge = 1000;
    s->charactorProp.def = 100;
    a->charactorProp._critRate = 100;
    a->charactorProp._critDamage = 300;
    a->charactorProp._steal = 50;
    for (int i = 0; i < 50; ++i) {
        EXPECT_NEAR(Hit(100, DamageType::normal), 100 * 200.f / 300.f, 1e-3);
        EXPECT_FALSE(s->hits.back().crit);
        EXPECT_EQ(s->hits.back().type, DamageType::normal);
    }
    EXPECT_TRUE(s->knockBacks.empty());
    EXPECT_TRUE(a->restored.empty());
}

TEST_F(DamageTest, TrueDamageIgnoresEveryWeakeningAndReduction) {
    // Both the attacker's weakenings and the target's reductions are set, so a single stage
    // applied by mistake would move the result away from 37.
    a->charactorProp._posionWeak = 50;
    a->charactorProp._weapon01Weak = 10;
    s->charactorProp._damageDesRate = 50;
    s->charactorProp._releaseDamageRate = 20;
    s->charactorProp._damageDesCount = 5;
    s->charactorProp.def = 400;
    EXPECT_FLOAT_EQ(Hit(37, DamageType::trueDamage), 37);
}

TEST_F(DamageTest, WeakeningThenReductionsInOrder) {
    struct Case {
        // The two weakenings are the percentage that remains, so 100 changes nothing. The two
        // rates are the percentage taken away and desCount is a flat amount, so for these 0
        // changes nothing.
        float posionWeak, weaponWeak, desRate, releaseRate, desCount, expected;
    };
    // The third row runs 100, 67.5, 33.75, 27, 13.5 and ends at 10.5. The flat 3 has to come off
    // last: taken off earlier, it would itself be shrunk by the percentages that follow.
    const Case cases[] = {
        {100, 100, 0, 0, 0, 100},
        {67.5f, 100, 0, 0, 0, 67.5f},  // ten poison stacks on the attacker
        {67.5f, 50, 20, 50, 3, 100 * 0.675f * 0.5f * 0.8f * 0.5f - 3},
        {100, 100, 0, 0, 150, 0},  // a flat reduction beyond the hit clamps to 0
    };
    for (const Case& c : cases) {
        a->charactorProp._posionWeak = c.posionWeak;
        a->charactorProp._weapon01Weak = c.weaponWeak;
        s->charactorProp._damageDesRate = c.desRate;
        s->charactorProp._releaseDamageRate = c.releaseRate;
        s->charactorProp._damageDesCount = c.desCount;
        EXPECT_NEAR(Hit(100, DamageType::normal), c.expected, 1e-3) << c.posionWeak << " " << c.desCount;
    }
}

TEST_F(DamageTest, CritKnockBackAndLifesteal) {
    struct Case {
        float critRate;
        float hitPower;
        float expectedDamage;
        std::vector<float> knockBacks;
    };
    // Crit damage 200 means twice the hit. Knock-back is the hit's own power times the attacker's
    // 200, and a crit adds a fifth: 0.1 x 200 x 1.2 = 24 in the third row.
    a->charactorProp._critDamage = 200;
    a->charactorProp._hitPower = 200;
    const Case cases[] = {
        {100, 1, 200, {200 * 1.2f}},
        {0, 1, 100, {200}},
        {100, 0.1f, 200, {0.1f * 200 * 1.2f}},
        {100, -1, 200, {}},  // -1: no reaction at all
        {0, -1, 100, {}},
    };
    for (const Case& c : cases) {
        a->charactorProp._critRate = c.critRate;
        // Emptied for each case so that the count below covers one hit only.
        s->knockBacks.clear();
        EXPECT_FLOAT_EQ(Hit(100, DamageType::attack, c.hitPower), c.expectedDamage);
        EXPECT_EQ(s->hits.back().crit, c.critRate > 0);
        ASSERT_EQ(s->knockBacks.size(), c.knockBacks.size());
        for (std::size_t i = 0; i < c.knockBacks.size(); ++i)
            EXPECT_FLOAT_EQ(s->knockBacks[i], c.knockBacks[i]);
    }

    // Lifesteal takes its share of the hit before the hit-point bonus, and at least 1.
    a->charactorProp._critRate = 0;
    // The bonus is 10 % of MaxHP 100, so 10 is added to each hit: 100 gives 110 and 5 gives 15.
    // Lifesteal looks at the hit without it: 10 % of 100 is 10, and 10 % of 5 is 0.5, raised to 1.
    a->charactorProp._steal = 10;
    a->charactorProp._atk_HPRate = 10;
    a->charactorProp.MaxHP = 100;
    EXPECT_FLOAT_EQ(Hit(100), 110);
    EXPECT_FLOAT_EQ(a->restored.back(), 10);
    EXPECT_FLOAT_EQ(Hit(5), 15);
    EXPECT_FLOAT_EQ(a->restored.back(), 1);
}

TEST_F(DamageTest, PierceIgnoresThirtyPercentOfTheDefendedHit) {
    s->charactorProp.def = 200;  // factor 200 / 400
    EXPECT_FLOAT_EQ(Hit(100, DamageType::pierce), 100 * 0.7f * 0.5f);
}

TEST_F(DamageTest, DefenceBeyondPiercingNeverTurnsInfiniteOrNegative) {
    struct Case {
        float def, pierceRate, pierce;
    };
    // Subtracted without a floor, pierce 200 against defence 0, or 250 against 50, would leave
    // -200 and make the divisor 200 + defence zero. Pierce 5000 would make it negative and turn
    // the hit into healing.
    const Case cases[] = {{0, 0, 200}, {0, 0, 5000}, {100, 400, 0}, {50, 0, 250}};
    for (const Case& c : cases) {
        s->charactorProp.def = c.def;
        a->charactorProp._pierceRate = c.pierceRate;
        a->charactorProp._pierce = c.pierce;
        for (DamageType t : {DamageType::attack, DamageType::normal}) {
            const float d = Hit(100, t);
            EXPECT_TRUE(std::isfinite(d)) << c.def << " " << c.pierce;
            EXPECT_GE(d, 0);
        }
    }
    // NaN compares false with every number, so whether a plain clamp catches it depends on the
    // order of its arguments. The result has to be exactly 0.
    EXPECT_EQ(Hit(std::nanf(""), DamageType::normal), 0);
}

TEST_F(DamageTest, PoisonAndBurnTicksReportThemselves) {
    Sent<SomeoneBePosioned> poisoned;
    Sent<SomebodyBeBurnt> burnt;
    // Set by hand because the event must carry the target's stack count at the time of the tick.
    s->posionCount = 4;
    s->charactorProp.def = 300;
    EXPECT_FLOAT_EQ(Hit(20, DamageType::posion), 20);  // no defence
    ASSERT_EQ(poisoned.size(), 1u);
    EXPECT_EQ(poisoned.last().target, s);
    EXPECT_EQ(poisoned.last().posionCount, 4);
    EXPECT_FLOAT_EQ(Hit(20, DamageType::burn_orgin), 20);
    EXPECT_EQ(burnt.size(), 0u);  // only the player's burning is scaled and reported
}

TEST_F(DamageTest, TotalsInOrderOfFirstSourceAndClearedByANewRun) {
    damage->Damage(a, s, 5, DamageType::normal, "毒");
    damage->Damage(a, s, 7, DamageType::normal, "普通攻击");
    damage->Damage(a, s, 1, DamageType::normal, "毒");
    // Kept as a reference, so the checks after the events look at the live totals and not at a
    // copy.
    const auto& totals = damage->DamageFor_enemy();
    ASSERT_EQ(totals.Size(), 2u);
    // The first source keeps its place even though it also strikes last; its two hits add up to 5
    // + 1 = 6.
    EXPECT_EQ(totals.Entries()[0].first, "毒");
    EXPECT_FLOAT_EQ(totals.Entries()[0].second, 6);
    EXPECT_EQ(totals.Entries()[1].first, "普通攻击");
    // With true as the second value the totals survive the event; only false empties them.
    Tarnwick::Interface().SendEvent(GameStartEvent{0, true});
    EXPECT_EQ(totals.Size(), 2u);
    Tarnwick::Interface().SendEvent(GameStartEvent{0, false});
    EXPECT_TRUE(totals.Empty());
}

TEST_F(DamageTest, CalculateDamageFromTheSkillRow) {
    CharactorProp p;
    p.atk = 10;
    p.atk_inBattle = 10;
    p.ap = 1;
    p.ap_inBattle = 2;
    EXPECT_FLOAT_EQ(damage->CalculateDamage(5, p, 300), 10 + 20 * 0.5f + 3 * 2);
    // The capture has to exist before the call. A key without a row gives 0 damage and a log
    // message naming that key.
    engine::log::Capture log;
    EXPECT_EQ(damage->CalculateDamage(6, p, 100), 0);
    EXPECT_TRUE(log.Contains("dataMap中找不到key：6"));
}

// The player's side: its record is a snapshot of the player model taken for every hit.
class PlayerDamageTest : public DamageTest {
  protected:
    void SetUp() override {
        DamageTest::SetUp();
        player = MakePlayer();
    }
    Player* player = nullptr;
};

TEST_F(PlayerDamageTest, WorkedExample) {
    Sent<PlayerAttackHitEvent> hits;
    s->charactorProp.def = 50;
    // The bonus is 2 % of 500 hit points, so 10, and is added after defence: 100 x 0.8 + 10 = 90.
    // Added before defence it would give 88.
    model->atk_PlusDamage_HPRate.SetValue(2);
    model->HP_normal.SetValue(500);
    damage->Damage(player, s, 100, DamageType::attack, "普通攻击");
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_FLOAT_EQ(hits.last().damage, 90);
    EXPECT_EQ(hits.last().target, s);
    EXPECT_FLOAT_EQ(s->hits.back().damage, 90);
    // The player's hits knock back with hit power 300.
    EXPECT_EQ(s->knockBacks, std::vector<float>{300});
}

TEST_F(PlayerDamageTest, ExtraHitsFollowAtTenthsOfASecondWithoutKnockBack) {
    // Three hits in all, at 0, 0.1 and 0.2 s, each counted in the totals. The half second that
    // follows is long enough for a surplus fourth hit to show.
    model->attackTimes.SetValue(3);
    const double start = Now();
    damage->Damage(player, s, 10, DamageType::attack, "普通攻击");
    Seconds(0.5);
    ASSERT_EQ(s->hits.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(s->hits[i].time - start, 0.1 * i, 2.5 * kDt) << i;
    EXPECT_EQ(s->knockBacks.size(), 1u);
    EXPECT_FLOAT_EQ(damage->DamageFor_enemy().Get("普通攻击"), 30);

    // Only the player's attack hits are repeated.
    s->hits.clear();
    // One hit of another type by the player and one attack by someone else: two records mean
    // neither was repeated.
    damage->Damage(player, s, 10, DamageType::normal, "x");
    damage->Damage(a, s, 10, DamageType::attack, "x");
    Seconds(0.5);
    EXPECT_EQ(s->hits.size(), 2u);
}

TEST_F(PlayerDamageTest, AnExtraHitOnADeadTargetStillRunsThePipeline) {
    Sent<PlayerAttackHitEvent> hits;
    Sent<EnemyDieEvent> deaths;
    model->attackTimes.SetValue(2);
    // Ten hit points against a hit of 20: the first hit kills, and the second arrives 0.1 s later
    // on a dead target.
    OtherCharacter* enemy = Spawn(Prop(1, 10));
    Frames(1);
    damage->Damage(player, enemy, 20, DamageType::attack, "普通攻击");
    EXPECT_FALSE(enemy->isAlive);
    Seconds(0.3);
    EXPECT_EQ(hits.size(), 2u);
    EXPECT_EQ(deaths.size(), 1u);
    EXPECT_EQ(enemy->currentHP.Value(), 0);
}

TEST_F(PlayerDamageTest, DamageTurnedIntoManaBySkill41Level) {
    // At level 9 the shield first gains 20 and then takes the 8 that reach the player.
    struct Case {
        int level;
        float event, hpLoss, shieldAfter;
    };
    // Nine tenths of the damage go to the event and one tenth to the player. The skill first takes
    // 10 % off at level 3 and 20 % from level 6: 100 becomes 80, split into 72 and 8. At level 9
    // the shield takes the 8 and keeps 12 of its 20.
    const Case cases[] = {{0, 90, 10, 0}, {3, 81, 9, 0}, {6, 72, 8, 0}, {9, 72, 0, 12}};
    a->charactorProp.charactorName = "史莱姆";
    for (const Case& c : cases) {
        Sent<PlayerDamageTurnMP> turned;
        model->skillList.clear();
        if (c.level > 0) model->skillList = {{{"skillID", 41}, {"skillLevel", c.level}}};
        // Everything the previous case may have changed is set again, so that the losses are
        // measured from 1000 hit points and an empty shield.
        model->damage_threshold.SetValue(true);
        model->def.SetValue(0);
        model->Shield.SetValue(0);
        model->HP_normal.SetValue(1000);
        model->currentHP.SetValue(1000);
        damage->Damage(a, player, 100, DamageType::normal, "x");
        ASSERT_EQ(turned.size(), 1u);
        EXPECT_NEAR(turned.last().damageRelease, c.event, 1e-3) << c.level;
        EXPECT_NEAR(model->Shield.Value(), c.shieldAfter, 1e-3) << c.level;
        EXPECT_NEAR(1000 - model->currentHP.Value(), c.hpLoss, 1e-3) << c.level;
    }
    // Damage to the player is totalled under the attacker's name and not under the source "x",
    // with the raw 100 of each of the four hits.
    EXPECT_FLOAT_EQ(damage->DamageFor_player().Get("史莱姆"), 400);
}

TEST_F(PlayerDamageTest, PlayerSnapshotDefendsAndBurnsFromTheModel) {
    Sent<PlayerAttackedEvent> attacked;
    Sent<SomebodyBeBurnt> burnt;
    model->def.SetValue(100);
    model->HP_normal.SetValue(1000);
    model->currentHP.SetValue(1000);
    // Defence 100 gives the factor 200 / 300, so 150 becomes 100 and the model drops from 1000 to
    // 900.
    damage->Damage(a, player, 150, DamageType::attack, "x");
    ASSERT_EQ(attacked.size(), 1u);
    EXPECT_FLOAT_EQ(attacked.last().damage, 100);
    EXPECT_EQ(attacked.last().attacker, a);
    EXPECT_FLOAT_EQ(model->currentHP.Value(), 900);

    // A burn rate of 150 % turns 20 into 30, and the event reports the scaled number.
    model->BurnDamageRate.SetValue(150);
    damage->Damage(player, s, 20, DamageType::burn, "燃烧");
    EXPECT_FLOAT_EQ(s->hits.back().damage, 30);
    ASSERT_EQ(burnt.size(), 1u);
    EXPECT_FLOAT_EQ(burnt.last().damage, 30);
}

}  // namespace
}  // namespace tarnwick::testing
