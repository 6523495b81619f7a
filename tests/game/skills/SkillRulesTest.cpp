// The rules of skills 0 to 22 on the booted game: what each cast changes, what its contacts do,
// and when its effect goes back to the pool.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/IDamageSystem.h"
#include "game/combat/OtherCharacter.h"
#include "game/frame/CombatEvents.h"
#include "game/frame/RunEvents.h"
#include "game/run/ICreatEnemySystem.h"
#include "game/run/IEnemySystem.h"
#include "game/skills/SkillAreas.h"
#include "game/skills/PoolTaken.h"
#include "game/skills/SkillRuleFixture.h"

namespace tarnwick::testing {
namespace {

// One-battle and in-battle bonuses by level: the value moved, by how much, and how the effect ends.
TEST_F(SkillRuleTest, BonusesByLevelAndHowTheyEnd) {
    // Now means the effect's node is inactive as soon as Cast returns, BattleEnd that it stays
    // active until BattleEndEvent, Never that it is still active after that event and has to be
    // recycled by hand.
    enum class Ends { Now, BattleEnd, Never };
    struct Case {
        int id;
        int level;
        // The figure the skill is cast with, here mostly the size of a bonus. It is a float so
        // that rows can show where fractions are cut: 30.9 and 15.5 give 30 and 15 on
        // critDamage_OneBattle, while critRate_OneBattle keeps the whole 15.5.
        float d;
        // Picks the one model value the row is about, so the loop can read it before and after the
        // cast. A skill that moves two values at one level needs two rows, as 3, 11 and 13 have.
        std::function<float(IPlayerModel&)> read;
        // The expected change, not the final value. It need not follow d: skill 0 at level 3 adds
        // 10 to ap_Rate_inBattle when cast with 7, and skill 19 at level 6 adds 4 to def_BattleADD
        // when cast with 20.
        float gain;
        Ends ends;
    } cases[] = {
        {0, 1, 7, [](IPlayerModel& m) { return m.ap_OneBattle.Value(); }, 7, Ends::BattleEnd},
        {0, 3, 7, [](IPlayerModel& m) { return m.ap_Rate_inBattle.Value(); }, 10, Ends::BattleEnd},
        {0, 6, 7, [](IPlayerModel& m) { return m.ap_Rate_inBattle.Value(); }, 35, Ends::BattleEnd},
        {0, 9, 7, [](IPlayerModel& m) { return m.ap_Rate_inBattle.Value(); }, 80, Ends::BattleEnd},
        {1, 1, 12, [](IPlayerModel& m) { return m.atk_OneBattle.Value(); }, 12, Ends::BattleEnd},
        {1, 9, 12, [](IPlayerModel& m) { return m.attackDamage_Rate_OneBattle.Value(); }, 35, Ends::BattleEnd},
        {3, 1, 25, [](IPlayerModel& m) { return m.critRate_OneAttack.Value(); }, 100, Ends::Now},
        {3, 1, 25, [](IPlayerModel& m) { return m.steal_OneAttack.Value(); }, 25, Ends::Now},
        {11, 1, 30.9f, [](IPlayerModel& m) { return float(m.critDamage_OneBattle.Value()); }, 30, Ends::Never},
        {11, 1, 30, [](IPlayerModel& m) { return m.maxMoveSpeed_OneBattle.Value(); }, 50, Ends::Never},
        {11, 6, 30, [](IPlayerModel& m) { return m.dodge_inBattle.Value(); }, 30, Ends::Never},
        {13, 1, 15.5f, [](IPlayerModel& m) { return m.critRate_OneBattle.Value(); }, 15.5f, Ends::BattleEnd},
        {13, 1, 15.5f, [](IPlayerModel& m) { return float(m.critDamage_OneBattle.Value()); }, 15, Ends::BattleEnd},
        {18, 1, 20, [](IPlayerModel& m) { return m.cDDecrease_OneBattle.Value(); }, 20, Ends::BattleEnd},
        {19, 1, 20, [](IPlayerModel& m) { return m.def_inBattle.Value(); }, 20, Ends::BattleEnd},
        {19, 6, 20, [](IPlayerModel& m) { return m.def_BattleADD.Value(); }, 4, Ends::BattleEnd},
        {22, 1, 10, [](IPlayerModel& m) { return m.steal_OneBattle.Value(); }, 10, Ends::BattleEnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("skill " + std::to_string(c.id) + " level " + std::to_string(c.level));
        // The rows share one model, so each starts from a reset. The baseline is read after this,
        // which leaves the cast's own change as the difference.
        model->ResetSkill();
        // Zeroed explicitly because two rows in a row cast skill 3; the second then measures its
        // 25 from zero, whatever the first left behind.
        model->steal_OneAttack = 0.f;
        const float before = c.read(*model);
        AllSkill* s = Cast(c.id, c.level, c.d);
        EXPECT_FLOAT_EQ(c.read(*model) - before, c.gain);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->GetNode().ActiveSelf(), c.ends != Ends::Now);
        // Sent for every row: an effect that ended at once must stay inactive, a BattleEnd one
        // must go now, and the three skill 11 rows must still be up.
        Tarnwick::Interface().SendEvent(BattleEndEvent{});
        EXPECT_EQ(s->GetNode().ActiveSelf(), c.ends == Ends::Never);
        // Matters for the Never rows, whose effect would otherwise still be up, and listening,
        // while later rows are measured.
        s->Recycle();
    }
}

// Skill 22 raises HP_fill by a share of the maximum and clears CanHitted. With a maximum of 500
// the level 1 row expects 100 more, the level 6 row 300. From level 9 it also gives a shield of
// 15% of the current hit points, 60 for 400; the lower rows must leave the shield at 0.
TEST_F(SkillRuleTest, BerserkRaisesHitPointsAndHurtsThePlayerPerHit) {
    struct Case {
        int level;
        float share;
    } cases[] = {{1, 0.2f}, {3, 0.4f}, {6, 0.6f}, {9, 0.6f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        model->ResetSkill();
        model->Shield = 0.f;
        // All three are read before the cast, because the expected figures are shares of the old
        // values and the cast itself changes HP_fill.
        const float maxHP = model->HP();
        const float hp = model->currentHP.Value();
        const float fill = model->HP_fill.Value();
        AllSkill* s = Cast(22, c.level, 10);
        EXPECT_FLOAT_EQ(model->HP_fill.Value() - fill, maxHP * c.share);
        EXPECT_FLOAT_EQ(model->Shield.Value(), c.level >= 9 ? hp * 0.15f : 0.f);
        EXPECT_FALSE(model->CanHitted.Value());
        s->Recycle();
    }
    // The loop recycled each of its effects, so the one cast here is alone in answering the hit
    // event below and the damage can be compared exactly.
    model->ResetSkill();
    Cast(22, 1, 10);
    OtherCharacter* enemy = Fighter();
    ASSERT_NE(enemy, nullptr);
    Tarnwick::Interface().SendEvent(PlayerAttackHitEvent{50, enemy});
    // The player loses the 10 the skill was cast with, not the 50 in the event, and the loss is
    // booked under the name of the enemy that was struck.
    EXPECT_FLOAT_EQ(damage->DamageFor_player().Get(enemy->charactorProp.charactorName), 10);
}

// The instant ones: healing, MP, and which of them wait a second before going back.
TEST_F(SkillRuleTest, HealsAndManaAndWhenTheirEffectsGoBack) {
    // Mana starts at 0 and, further down, hit points at 10, so the expected results are plain
    // sums: 0 + 30 and 10 + 25.
    model->currentMP = 0.f;
    AllSkill* nine = Cast(9, 1, 30);
    EXPECT_FLOAT_EQ(model->currentMP.Value(), 30);
    EXPECT_FALSE(nine->GetNode().ActiveSelf());

    model->currentHP = 10.f;
    AllSkill* five = Cast(5, 1, 25);
    EXPECT_FLOAT_EQ(model->currentHP.Value(), 35);
    EXPECT_TRUE(five->GetNode().ActiveSelf());
    // A little more than the one-second wait, so the result does not depend on the exact frame in
    // which it ends.
    Seconds(1.1f);
    EXPECT_FALSE(five->GetNode().ActiveSelf());
}

// With an empty skillList there is nothing to raise: the list stays empty and the effect goes back
// at once. After Hold(4) the skill itself is the only one owned, so it has to be the one raised,
// from level 1 to 2.
TEST_F(SkillRuleTest, SkillFourRaisesAnOwnedSkillAndDoesNothingWithoutOne) {
    model->ResetSkill();
    AllSkill* s = Cast(4, 0, 1);
    EXPECT_TRUE(model->skillList.empty());
    EXPECT_FALSE(s->GetNode().ActiveSelf());
    Hold(4);
    Cast(4, 1, 1);
    EXPECT_EQ(model->GetSkillLevel(4), 2);
}

// The owned entry changes its skillID in place and keeps its level 3, so the list still has one
// element. The new id is checked for membership in tier 4 rather than against a fixed value,
// because any id of that tier other than 10 is accepted.
TEST_F(SkillRuleTest, SkillTenBecomesAnUnownedTierFourSkillAtItsLevel) {
    model->ResetSkill();
    Hold(10, 3);
    // Created after Hold, so an update sent for gaining the skill is not counted; the change
    // itself must send exactly one.
    Heard<UpdateSkillEvent> updates;
    Cast(10, 3, 0);
    ASSERT_EQ(model->skillList.size(), 1u);
    const int now = model->skillList[0].at("skillID");
    EXPECT_NE(now, 10);
    const auto& tier4 = skills->skill_Ter.at(4);
    EXPECT_NE(std::find(tier4.begin(), tier4.end(), now), tier4.end());
    EXPECT_EQ(model->skillList[0].at("skillLevel"), 3);
    EXPECT_EQ(updates.size(), 1u);
}

// Skill 2 keeps a single waiting effect. A second cast sends the first back and returns what it
// had cost, so two casts end up costing one: with a cost of 20, 500 - 20 - 20 + 20 = 480.
TEST_F(SkillRuleTest, ASecondWaitingCastOfSkillTwoRefundsTheFirstAndKeepsOneSetOfChildren) {
    model->ResetSkill();
    Hold(2);
    model->currentMP = 500.f;
    const float cost = skills->CastCost(2);
    // With a cost of 0 the refund check below would pass even if nothing were refunded, so the
    // test stops here instead.
    ASSERT_GT(cost, 0);
    skills->UseSkillOnSkillWindow(0);
    // Has to be fetched between the two casts, since after the second one the latest effect is the
    // replacement.
    AllSkill* first = LatestEffect(player);
    skills->UseSkillOnSkillWindow(0);
    AllSkill* second = LatestEffect(player);
    EXPECT_FALSE(first->GetNode().ActiveSelf());
    EXPECT_TRUE(second->GetNode().ActiveSelf());
    EXPECT_FLOAT_EQ(model->currentMP.Value(), 500 - cost);
    // The counter and the list must agree on four. A second set attached to the same effect would
    // show up here as eight.
    EXPECT_EQ(second->childCount, 4);
    EXPECT_EQ(second->Childs.size(), 4u);
    EXPECT_EQ(second->GetNode().Layer(), layers::FriendThrown);

    // A cast that paid nothing is replaced without a refund.
    skills->UseSkill(2, 10.f, player);
    // Read after the first unpaid cast, because that one still replaces the paid effect from above
    // and may bring its cost back. From here on one unpaid effect replaces another, and mana must
    // not move.
    const float mp = model->currentMP.Value();
    skills->UseSkill(2, 10.f, player);
    EXPECT_FLOAT_EQ(model->currentMP.Value(), mp);

    // The children count home; the fourth one sends the effect back.
    AllSkill* s = LatestEffect(player);
    // The check stands before each event, so the effect must survive three reports and go back
    // with the fourth. Each event names the effect the child belongs to.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(s->GetNode().ActiveSelf());
        Tarnwick::Interface().SendEvent(SkillChildEffect{s});
    }
    EXPECT_FALSE(s->GetNode().ActiveSelf());
}

// One contact aims the effect, and the children do the damage: four of them at 40 make 160. A
// contact that dealt damage of its own would push the total past that.
TEST_F(SkillRuleTest, SkillTwoChildrenFlyToTheFirstTargetAndHitIt) {
    OtherCharacter* enemy = Fighter();
    ASSERT_NE(enemy, nullptr);
    AllSkill* s = Cast(2, 1, 40);
    s->OnTriggerEnter2D(BodyOf(enemy));
    EXPECT_TRUE(s->aimed);
    EXPECT_TRUE(s->isTriggered);
    // The children fly in real frames, so the test steps until the effect has ended by itself, at
    // most 400 frames, and reads the damage only then.
    ASSERT_TRUE(FramesUntil([&] { return !s->GetNode().ActiveSelf(); }, 400));
    EXPECT_FLOAT_EQ(Dealt("灵界术"), 160);
}

// The contact has two outcomes. A target that is not burning takes the 40 directly and has skill
// 2013 cast on it; a burning one takes nothing directly, and the explosion area is switched on
// instead.
TEST_F(SkillRuleTest, FireballIgnitesOrExplodesOnBurningTargets) {
    OtherCharacter* enemy = Fighter();
    ASSERT_NE(enemy, nullptr);
    Heard<SendSkillEvent> casts;
    AllSkill* s = Cast(6, 1, 40);
    s->OnTriggerEnter2D(BodyOf(enemy));
    EXPECT_FLOAT_EQ(Dealt("火球术"), 40);
    EXPECT_FALSE(s->GetNode().ActiveSelf());
    // The recorder was made before Cast, so it holds the fireball's own cast as well as the one
    // the contact sent. That is why the last entry is the one examined.
    ASSERT_GE(casts.size(), 2u);
    EXPECT_EQ(casts.last().skillID, 2013);
    EXPECT_EQ(casts.last().character, enemy);

    // Set by hand, so the second half does not depend on what the 2013 cast did to the target in
    // the first.
    enemy->isBurnt = true;
    s = Cast(6, 1, 40);
    s->OnTriggerEnter2D(BodyOf(enemy));
    // Dealt is a running total for the label, so 40 is still the first fireball's damage and the
    // second has added nothing.
    EXPECT_FLOAT_EQ(Dealt("火球术"), 40) << "no direct damage on a burning target";
    EXPECT_TRUE(s->aoeArea->ActiveSelf());
    EXPECT_FLOAT_EQ(s->aoeArea->LocalScale().x, 1.1f);
    Seconds(0.25f);
    EXPECT_FALSE(s->GetNode().ActiveSelf());
}

// The explosion has its own damage label, separate from the direct hit, and its damage is the cast
// figure times a factor that grows with the level.
TEST_F(SkillRuleTest, TheExplosionHitsByLevelAndIgnites) {
    OtherCharacter* enemy = Fighter();
    ASSERT_NE(enemy, nullptr);
    // The rows sit on both sides of each step: the factor changes between 2 and 3, 5 and 6, 8 and
    // 9, and level 12 shows that 6 is kept beyond the last step.
    struct Case {
        int level;
        float times;
    } cases[] = {{1, 1}, {2, 1}, {3, 2}, {5, 2}, {6, 3}, {8, 3}, {9, 6}, {12, 6}};
    float total = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_FLOAT_EQ(Test_Fireball::Multiplier(c.level), c.times);
    }
    AllSkill* s = Cast(6, 9, 10);
    // The explosion's contacts are handled by a component on the child node, not by the effect
    // itself, whose own contact is the direct hit. At level 9 with a figure of 10 it must deal 10
    // * 6 = 60.
    auto* blast = s->GetNode().FindChild("FireballArea")->GetComponent<Test_Fireball>();
    // Made after the cast, so the single event it hears is the 2013 cast on the target.
    Heard<SendSkillEvent> casts;
    blast->OnTriggerEnter2D(BodyOf(enemy));
    total += 60;
    EXPECT_FLOAT_EQ(Dealt("火球术·爆炸"), total);
    ASSERT_EQ(casts.size(), 1u);
    EXPECT_EQ(casts.last().skillID, 2013);
}

// The flask deals its 20 on impact, adds 2 to posionCount and switches on the cloud, which then
// handles contacts of its own.
TEST_F(SkillRuleTest, TheFlaskBurstsOnAFighterAndTheCloudPoisons) {
    OtherCharacter* enemy = Fighter();
    ASSERT_NE(enemy, nullptr);
    AllSkill* s = Cast(7, 1, 20);
    // The flask answers a solid collision, not a trigger like the other effects, so the contact is
    // built by hand with just the collider filled in.
    engine::Collision2D hit;
    hit.collider = &BodyOf(enemy);
    s->OnCollisionEnter2D(hit);
    EXPECT_TRUE(s->isTriggered);
    EXPECT_FLOAT_EQ(Dealt("毒药"), 20);
    EXPECT_EQ(enemy->posionCount, 2);
    EXPECT_TRUE(s->aoeArea->ActiveSelf());

    // With the rooting item, the fourth fighter rooted cuts the cool-down once.
    skills->SetSkillSuperCount(17, 1);
    auto* cloud = s->aoeArea->GetComponent<Test_Posion>();
    Heard<DecreaseSomeSkillCDEvent> cuts;
    // The same fighter counts anew at each contact. The fourth contact sends the cut of 20 percent
    // for skill 7, and the fifth is there to show that no second cut follows.
    for (int i = 0; i < 5; ++i) cloud->OnTriggerEnter2D(BodyOf(enemy));
    EXPECT_EQ(enemy->aimMoveSpeed, 0);
    ASSERT_EQ(cuts.size(), 1u);
    EXPECT_EQ(cuts.last().skillID, 7);
    EXPECT_EQ(cuts.last().percent, 20);
}

// The number of companions grows at levels 3 and 6. Level 9 adds no fourth one but sends a cast of
// skill 2009 as well.
TEST_F(SkillRuleTest, CompanionsBySkillLevel) {
    struct Case {
        int level;
        int companions;
        bool burst;
    } cases[] = {{1, 1, false}, {3, 2, false}, {6, 3, false}, {9, 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        model->ResetSkill();
        // Raised without its event, so the cast sees the flag while whatever listens to InGame is
        // left out of the test.
        model->InGame.SetValueWithoutEvent(true);
        Heard<SendSkillEvent> casts;
        // Companions from earlier rows may still be out, so each row compares against the count at
        // its own start.
        const std::size_t start = Taken(Pool(), "Character 1");
        Cast(8, c.level, 20);
        Seconds(0.4f);
        EXPECT_EQ(Taken(Pool(), "Character 1") - start, static_cast<std::size_t>(c.companions));
        bool burst = false;
        // The 2009 cast may stand anywhere among the recorded ones, so the whole list is searched
        // rather than just its end.
        for (const auto& e : casts.got) burst |= e.skillID == 2009;
        EXPECT_EQ(burst, c.burst);
    }
}

// The whirlwind hits, later moves to the ReturningEffect layer, and ends when it meets the player
// on that layer. At level 9 the catch takes 100 percent off the cool-down and gives a shield equal
// to the cast figure, 40.
TEST_F(SkillRuleTest, WhirlwindTurnsBackAfterItsHitAndIsCaughtByThePlayer) {
    OtherCharacter* enemy = Fighter();
    ASSERT_NE(enemy, nullptr);
    // The count decides whether a hit turns the effect back, so it is set by hand: 1 here, 0 for
    // the second half.
    enemies->EnemyCount = 1;
    AllSkill* s = Cast(14, 9, 40);
    s->OnTriggerEnter2D(BodyOf(enemy));
    EXPECT_FLOAT_EQ(Dealt("回旋风暴"), 40);
    Seconds(0.7f);
    EXPECT_EQ(s->GetNode().Layer(), layers::ReturningEffect);

    Heard<DecreaseSomeSkillCDEvent> cuts;
    model->Shield = 0.f;
    s->OnTriggerEnter2D(BodyOf(player));
    Seconds(0.15f);
    EXPECT_FALSE(s->GetNode().ActiveSelf());
    ASSERT_EQ(cuts.size(), 1u);
    EXPECT_EQ(cuts.last().percent, 100);
    EXPECT_FLOAT_EQ(model->Shield.Value(), 40);

    // The hit that leaves no enemy standing does not turn it back.
    enemies->EnemyCount = 0;
    s = Cast(14, 9, 40);
    s->OnTriggerEnter2D(BodyOf(enemy));
    Seconds(0.7f);
    EXPECT_NE(s->GetNode().Layer(), layers::ReturningEffect);
}

// Six contacts show that the two limits are separate: the cool-down cuts stop after four, while
// all six hits deal their 25, making 150. The effect is back in the pool by 2.1 s.
TEST_F(SkillRuleTest, StarCutsItsCoolDownForItsFirstFourHitsOnly) {
    OtherCharacter* enemy = Fighter();
    ASSERT_NE(enemy, nullptr);
    Heard<DecreaseSomeSkillCDEvent> cuts;
    AllSkill* s = Cast(17, 1, 25);
    for (int i = 0; i < 6; ++i) s->OnTriggerEnter2D(BodyOf(enemy));
    EXPECT_EQ(cuts.size(), 4u);
    EXPECT_EQ(cuts.last().percent, 22);
    EXPECT_FLOAT_EQ(Dealt("星光术"), 150);
    Seconds(2.1f);
    EXPECT_FALSE(s->GetNode().ActiveSelf());
}

// The shield is there as soon as Cast returns. The hit area starts at offset 0 and within 0.2 s is
// moved to y = 10, away from the enemies, while the effect itself stays up for about a second;
// this is how late arrivals go unhurt.
TEST_F(SkillRuleTest, ShockWaveShieldsAndHitsOnlyAtFirst) {
    OtherCharacter* enemy = Fighter();
    ASSERT_NE(enemy, nullptr);
    model->Shield = 0.f;
    AllSkill* s = Cast(12, 1, 60);
    EXPECT_FLOAT_EQ(model->Shield.Value(), 60);
    auto* area = s->GetNode().GetComponent<engine::BoxCollider2D>();
    EXPECT_EQ(area->Offset().y, 0);
    s->OnTriggerEnter2D(BodyOf(enemy));
    EXPECT_FLOAT_EQ(Dealt("原力"), 60);
    Seconds(0.2f);
    EXPECT_EQ(area->Offset().y, 10);
    Seconds(0.9f);
    EXPECT_FALSE(s->GetNode().ActiveSelf());
}

// Outside battle a second bubble sends the first one back and sets the shield anew: 50 after 80,
// not 130.
TEST_F(SkillRuleTest, ShieldBubbleReplacesTheOldOneOutsideBattleAndFadesWhenUsedUp) {
    model->inBattle = false;
    model->Shield = 0.f;
    AllSkill* first = Cast(20, 1, 80);
    EXPECT_FLOAT_EQ(model->Shield.Value(), 80);
    AllSkill* second = Cast(20, 1, 50);
    EXPECT_FALSE(first->GetNode().ActiveSelf());
    EXPECT_FLOAT_EQ(model->Shield.Value(), 50);
    Tarnwick::Interface().SendEvent(BattleEndEvent{});
    EXPECT_TRUE(second->GetNode().ActiveSelf()) << "it outlives the battle";
    // An empty shield starts the fade. At 0.3 s the node is still active but already smaller, and
    // by 0.6 s it is back in the pool.
    model->Shield = 0.f;
    Seconds(0.3f);
    EXPECT_TRUE(second->GetNode().ActiveSelf());
    EXPECT_LT(second->GetNode().LocalScale().x, 1);
    Seconds(0.3f);
    EXPECT_FALSE(second->GetNode().ActiveSelf());
    // Back from the pool at full size.
    AllSkill* third = Cast(20, 1, 10);
    EXPECT_FLOAT_EQ(third->GetNode().LocalScale().x, 1);
}

// The aura adds the whole part of its figure to posionCount, 3 for 3.7. The heal gives 35% of the
// companion's maximum: with a maximum of 1000 that is 100 + 350 = 450, and a second helping would
// give 800.
TEST_F(SkillRuleTest, PoisonAuraAndCompanionHeal) {
    OtherCharacter* enemy = Fighter();
    ASSERT_NE(enemy, nullptr);
    AllSkill* aura = Cast(15, 1, 3.7f);
    aura->OnTriggerEnter2D(BodyOf(enemy));
    EXPECT_EQ(enemy->posionCount, 3);

    // Behind the player, out of the enemy's reach.
    OtherCharacter* companion = Fighter(CharacterType::friend_, 1000, -2);
    ASSERT_NE(companion, nullptr);
    companion->currentHP = 100.f;
    AllSkill* heal = Cast(16, 1, 0);
    heal->OnTriggerEnter2D(BodyOf(companion));
    // The second contact of the same companion must change nothing; an effect can meet one body
    // more than once.
    heal->OnTriggerEnter2D(BodyOf(companion));
    Seconds(0.2f);
    EXPECT_FLOAT_EQ(companion->currentHP.Value(), 100 + companion->maxHP * 0.35f) << "healed once";
}

// Cast by an enemy, skill 19 puts its figure into that enemy's damageDesRate. With 150, a plain
// percentage would turn 100 damage into 100 * (1 - 1.5) = -50 and heal the target; its hit points
// must stay exactly as they were.
TEST_F(SkillRuleTest, DefenceOnAnEnemyCasterEndsWithItAndNeverMakesHitsHeal) {
    OtherCharacter* enemy = Fighter(CharacterType::enemy, 1000);
    ASSERT_NE(enemy, nullptr);
    AllSkill* s = Cast(19, 0, 150, enemy);
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(enemy->damageDesRate, 150);
    const float hp = enemy->currentHP.Value();
    damage->Damage(player, enemy, 100, DamageType::trueDamage, "测试");
    EXPECT_FLOAT_EQ(enemy->currentHP.Value(), hp);
    // The death of the caster is enough to end the effect; no BattleEndEvent is sent here.
    Tarnwick::Interface().SendEvent(EnemyDieEvent{enemy});
    EXPECT_FALSE(s->GetNode().ActiveSelf());
}

TEST_F(SkillRuleTest, CritShieldAndDodgeBonusesListenForTheirEvents) {
    model->Shield = 0.f;
    Cast(13, 9, 15);
    int got = 0;
    for (int i = 0; i < 400; ++i) {
        // Compared around each single event, so the loop counts the crits that gave a shield,
        // whatever its size.
        const float before = model->Shield.Value();
        Tarnwick::Interface().SendEvent(PlayerCritEvent{100, nullptr});
        if (model->Shield.Value() > before) ++got;
    }
    // One in five at level 9.
    EXPECT_GT(got, 40);
    EXPECT_LT(got, 130);

    model->ResetSkill();
    const int crit = model->critDamage_OneBattle.Value();
    // Cast with 0, so the skill's own bonus adds nothing to critDamage_OneBattle and the whole 50
    // comes from the dodge.
    Cast(11, 9, 0);
    Tarnwick::Interface().SendEvent(CharacterDodge{player});
    EXPECT_EQ(model->critDamage_OneBattle.Value() - crit, 50);
}

}  // namespace
}  // namespace tarnwick::testing
