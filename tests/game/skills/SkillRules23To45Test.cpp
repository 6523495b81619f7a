// The rules of skills 23 to 45 on the booted game: what each cast changes, what its contacts do,
// and when its effect goes back to the pool.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/combat/CombatLayers.h"
#include "game/combat/IDamageSystem.h"
#include "game/combat/OtherCharacter.h"
#include "game/frame/CombatEvents.h"
#include "game/frame/RunEvents.h"
#include "game/gear/IEquipmentFunctionSystem.h"
#include "game/run/IEnemySystem.h"
#include "game/skills/SkillRuleFixture.h"
#include "game/skills/Test_powerBullet.h"

namespace tarnwick::testing {
namespace {

// Puts the player inside a running battle before each test, since many of these bonuses are given
// only in battle and are taken back only in the battle that gave them.
class SkillRules23Test : public SkillRuleTest {
  protected:
    void SetUp() override {
        SkillRuleTest::SetUp();
        // A run and a battle of it, so that bonuses taken back later find their battle on.
        Send(GameStartEvent{});
        // Set without raising the change event, so nothing that listens to it reacts. MP is filled
        // again because the base fixture filled it before the start event was sent.
        model->InGame.SetValueWithoutEvent(true);
        model->currentMP = 10000.f;
        model->inBattle = true;
        enemies->BeginBattle(100);
    }
    void Send(const auto& e) { Tarnwick::Interface().SendEvent(e); }
    // A null effect counts as inactive, so a cast that produced nothing fails an EXPECT_TRUE
    // instead of crashing.
    static bool Active(const AllSkill* s) { return s && s->GetNode().ActiveSelf(); }
    // The collider's vertical offset shows whether an effect can touch anything: skills 29 and 30
    // park their collider 10 units away and move it in only for the time they hit.
    float Offset(AllSkill* s) { return s->GetNode().GetComponent<engine::BoxCollider2D>()->Offset().y; }
    // An enemy the rule may touch: the player's hit points are the player's own.
    float HP(Character* c) { return c->currentHP.Value(); }
    // Cool-down cuts of one skill: the fighters around also cut skill 26's with every hit taken.
    static int CutsOf(const Heard<DecreaseSomeSkillCDEvent>& cuts, int id) {
        int n = 0;
        // The comparison yields 0 or 1, so the sum is the number of events for this id.
        for (const auto& e : cuts.got) n += e.skillID == id;
        return n;
    }
};

// The bonuses a cast gives by level, and when its effect goes back.
TEST_F(SkillRules23Test, BonusesByLevelAndHowTheyEnd) {
    // BattleEnd effects must still be there after 2.1 s and go as soon as the battle ends; After2s
    // effects must be there at 1.9 s and gone shortly after 2 s.
    enum class Ends { Now, BattleEnd, After2s };
    using Read = std::function<float(IPlayerModel&)>;
    // Each reader picks the one model value a case is about, so a single table can cover bonuses
    // stored in different fields and types.
    const Read atkRate = [](IPlayerModel& m) { return m.attackDamage_Rate_OneBattle.Value(); };
    const Read apRate = [](IPlayerModel& m) { return m.ap_Rate_inBattle.Value(); };
    const Read hpRate = [](IPlayerModel& m) { return m.atk_PlusDamage_HPRate_oneBattle.Value(); };
    const Read withShield = [](IPlayerModel& m) { return m.atk_PlusDamage_HPRate_withShieldRate_oneBattle.Value(); };
    const Read reduction = [](IPlayerModel& m) { return float(m.damageDesRate_OneBattle.Value()); };
    const Read shieldRate = [](IPlayerModel& m) { return m.shield_Damage_Rate_oneBattle.Value(); };
    const Read burn = [](IPlayerModel& m) { return m.burnTime_oneBattle.Value(); };
    // gain is the change the cast makes, not the final value. Levels act as thresholds: skill 23
    // cast with 30 adds nothing to the attack rate at level 1, half of it (15) at level 3 and the
    // full 30 at level 9.
    struct Case {
        int id;
        int level;
        float d;
        Read read;
        float gain;
        Ends ends;
    } cases[] = {
        {23, 1, 30, atkRate, 0, Ends::BattleEnd},
        {23, 3, 30, atkRate, 15, Ends::BattleEnd},
        {23, 6, 30, apRate, 15, Ends::BattleEnd},
        {23, 9, 30, apRate, 30, Ends::BattleEnd},
        {23, 9, 30, atkRate, 30, Ends::BattleEnd},
        {24, 1, 50, [](IPlayerModel& m) { return m.attackSpeed_Range_OneBattle.Value(); }, 10, Ends::BattleEnd},
        {31, 1, 2.5f, hpRate, 2.5f, Ends::BattleEnd},
        {31, 1, 2.5f, withShield, 0, Ends::BattleEnd},
        {31, 3, 2.5f, withShield, 20, Ends::BattleEnd},
        {31, 6, 2.5f, withShield, 40, Ends::BattleEnd},
        {31, 9, 2.5f, withShield, 40, Ends::BattleEnd},
        {31, 9, 2.5f, reduction, 30, Ends::BattleEnd},
        {31, 6, 2.5f, reduction, 0, Ends::BattleEnd},
        {34, 1, 10, shieldRate, 0, Ends::BattleEnd},
        {34, 3, 10, shieldRate, 10, Ends::BattleEnd},
        {34, 6, 10, shieldRate, 20, Ends::BattleEnd},
        {34, 9, 10, shieldRate, 30, Ends::BattleEnd},
        {38, 1, 12, [](IPlayerModel& m) { return m.cDDecrease_OneBattle.Value(); }, 12, Ends::After2s},
        {39, 1, 20, [](IPlayerModel& m) { return m.cDDecrease_OneBattle.Value(); }, 20, Ends::After2s},
        {42, 1, 20, burn, 0, Ends::BattleEnd},
        {42, 3, 20, burn, 0.1f, Ends::BattleEnd},
        {42, 6, 20, burn, 0.3f, Ends::BattleEnd},
        {42, 9, 20, burn, 0.3f, Ends::BattleEnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("skill " + std::to_string(c.id) + " level " + std::to_string(c.level));
        // Cast learns the skill only when it isn't held, so without this reset a later case would
        // still run at the level of the case before it.
        model->ResetSkill();
        model->burnTime_oneBattle = 0.f;
        const float before = c.read(*model);
        AllSkill* s = Cast(c.id, c.level, c.d);
        ASSERT_NE(s, nullptr);
        EXPECT_FLOAT_EQ(c.read(*model) - before, c.gain);
        EXPECT_TRUE(Active(s));
        if (c.ends == Ends::After2s) {
            // Seconds adds one frame: 1.9 s runs 115 frames, still short of the 120 that make 2 s,
            // and the next 0.2 s brings it to 128.
            Seconds(1.9f);
            EXPECT_TRUE(Active(s));
            Seconds(0.2f);
            EXPECT_FALSE(Active(s));
        } else {
            Seconds(2.1f);
            EXPECT_TRUE(Active(s));
            // The effect is checked straight after the event with no frame in between, so it has
            // to go back to the pool while the event is being handled.
            Send(BattleEndEvent{});
            EXPECT_FALSE(Active(s));
        }
    }
}

TEST_F(SkillRules23Test, GiantFormGrowsThePlayerHealsItAndShrinksItWhenItEnds) {
    const float maxHP = model->HP();
    // Left at 500 so that the heal can be read off: casting with 30 adds 150, which makes 650. The
    // bonus to the maximum is 30 % of the full hit points.
    model->currentHP = 500.f;
    const float fill = model->HP_fill.Value();
    AllSkill* s = Cast(23, 1, 30);
    EXPECT_FLOAT_EQ(model->HP_fill.Value() - fill, maxHP * 0.3f);
    EXPECT_FLOAT_EQ(model->currentHP.Value(), 650);
    EXPECT_EQ(s->GetNode().Parent(), &player->GetNode()) << "it stands on the player's root";
    // Growing to double size is done within about a second.
    Seconds(1.05f);
    EXPECT_FLOAT_EQ(player->GetNode().LocalScale().x, 2);
    EXPECT_FLOAT_EQ(player->GetNode().LocalScale().y, 2);

    // The first pass ends the cast made above; the second needs a new one, because the battle end
    // has already sent that effect back. Both ways of ending must shrink the player.
    for (bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "game reset" : "battle end");
        if (reset) {
            s = Cast(23, 1, 30);
            Seconds(1.05f);
            Send(GameResetEvent{});
        } else {
            Send(BattleEndEvent{});
        }
        EXPECT_FALSE(Active(s));
        // Shrinking takes about twice as long as growing: after one second the scale is still
        // between 2 and 1, and after 2.1 s it is 1 again.
        Seconds(1);
        EXPECT_GT(player->GetNode().LocalScale().x, 1);
        EXPECT_LT(player->GetNode().LocalScale().x, 2);
        Seconds(1.1f);
        EXPECT_FLOAT_EQ(player->GetNode().LocalScale().x, 1);
    }
}

TEST_F(SkillRules23Test, ManaFuelledAttacksSpendMPAndGainItBackByLevel) {
    // Both shares are applied to 200: at level 3 a hit gives back 200 * 0.01 = 2 MP, at levels 6
    // and 9 it gives 6, and level 9 also raises the maximum by 6.
    struct Case {
        int level;
        float gainShare;
        float maxShare;
    } cases[] = {{1, 0, 0}, {3, 0.01f, 0}, {6, 0.03f, 0}, {9, 0.03f, 0.03f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        model->ResetSkill();
        // Cleared before the maximum is read, so what level 9 adds in one case can't leak into the
        // next one.
        model->mP_oneBattle = 0.f;
        const float maxMP = model->MP();
        model->currentMP = maxMP - 200;
        AllSkill* s = Cast(24, c.level, 50);
        Heard<SendSkillEvent> casts;
        Heard<PlayerUseMPEvent> spent;
        const float mp = model->currentMP.Value();
        Send(PlayerWillAttackEvent{nullptr, false});
        // The attack burns 5 % of the MP held at that moment. Half of that (the cast's 50 read as
        // a percentage) plus 20 % of ATK and 10 % of AP is the bonus damage; with 1000 MP, 50 are
        // spent and 25 of them return as damage.
        const float m = mp * 0.05f;
        const float x = m * 50 / 100 + static_cast<float>(model->ATK()) * 0.2f + model->AP() * 0.1f;
        EXPECT_FLOAT_EQ(model->currentMP.Value(), mp - m);
        ASSERT_EQ(spent.size(), 1u);
        EXPECT_FLOAT_EQ(spent.last().MPSpend, m);
        // The bonus is stored as well as cast: a melee attack sends it as skill 2005, while a
        // ranged one has to pick up the stored value.
        EXPECT_FLOAT_EQ(skills->skill24_plusDamage.Value(), x);
        ASSERT_EQ(casts.size(), 1u);
        EXPECT_EQ(casts.last().skillID, 2005);
        EXPECT_FLOAT_EQ(casts.last().damage, x);

        Send(PlayerWillAttackEvent{nullptr, true});
        EXPECT_EQ(casts.size(), 1u) << "a ranged attack carries the bonus itself";

        const float before = model->currentMP.Value();
        Send(PlayerAttackHitEvent{10, nullptr});
        EXPECT_NEAR(model->currentMP.Value() - before, 200 * c.gainShare, 1e-3);
        EXPECT_FLOAT_EQ(model->mP_oneBattle.Value(), 200 * c.maxShare);
        // Sent back by hand so that it no longer answers the attack events of the next level's
        // case.
        s->Recycle();
    }
}

TEST_F(SkillRules23Test, SlashesFollowTheNextHitEvenAfterTheEffectIsGone) {
    struct Case {
        int level;
        float rate;
    } cases[] = {{1, 0.99f}, {3, 1.33f}, {6, 1.66f}, {9, 1.66f}};
    OtherCharacter* enemy = Fighter();
    ASSERT_NE(enemy, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        model->ResetSkill();
        AllSkill* s = Cast(25, c.level, 9);
        Heard<SendSkillEvent> casts;
        Heard<DecreaseSomeSkillCDEvent> cuts;
        // The hit uses up the waiting effect at once. The slashes are already scheduled and go on
        // without it, aimed at the enemy that was hit.
        Send(PlayerAttackHitEvent{10, enemy});
        EXPECT_FALSE(Active(s));
        Seconds(0.45f);
        EXPECT_EQ(casts.size(), 0u) << "the first slash comes 0.5 s after the hit";
        // About 1.5 s after the hit all nine slashes are in, matching the 9 the skill was cast
        // with, so they all fall within roughly one second of the first.
        Seconds(1.0f);
        ASSERT_EQ(casts.size(), 9u);
        EXPECT_EQ(casts.last().skillID, 2006);
        EXPECT_EQ(casts.last().character, enemy);
        EXPECT_FLOAT_EQ(casts.last().damage, c.rate * static_cast<float>(model->ATK()));
        ASSERT_EQ(CutsOf(cuts, 25), 1) << "the ninth slash resets the cool-down";
        for (const auto& e : cuts.got)
            if (e.skillID == 25) {
                EXPECT_EQ(e.percent, 100);
            }
    }

    // A new cast replaces a waiting one; a dead caster slashes no more.
    AllSkill* first = Cast(25, 1, 5);
    AllSkill* second = Cast(25, 1, 5);
    EXPECT_FALSE(Active(first));
    EXPECT_TRUE(Active(second));
    Heard<SendSkillEvent> casts;
    Send(PlayerAttackHitEvent{10, enemy});
    Seconds(0.55f);
    EXPECT_EQ(casts.size(), 1u);
    // Dies after one slash of five; the rest are dropped because the caster is checked again when
    // each slash is due.
    player->isAlive = false;
    Seconds(1);
    EXPECT_EQ(casts.size(), 1u);
    player->isAlive = true;
}

TEST_F(SkillRules23Test, CleaveHitsEachTargetOnceAndItsBuffsLastTwoSeconds) {
    OtherCharacter* enemy = Fighter();
    ASSERT_NE(enemy, nullptr);
    // The values before the cast are kept, since the buffs are added on top of what the model
    // holds and must return to exactly that.
    const float speed = model->maxMoveSpeed_OneBattle.Value();
    const int crit = model->critDamage_OneBattle.Value();
    const float dodge = model->dodge_inBattle.Value();
    AllSkill* s = Cast(26, 9, 30);
    EXPECT_FLOAT_EQ(model->maxMoveSpeed_OneBattle.Value() - speed, 20);
    EXPECT_EQ(model->critDamage_OneBattle.Value() - crit, 20);
    EXPECT_FLOAT_EQ(model->dodge_inBattle.Value() - dodge, 10);
    // Two contacts with the same body count once, so the damage stays at 30 rather than 60.
    s->OnTriggerEnter2D(BodyOf(enemy));
    s->OnTriggerEnter2D(BodyOf(enemy));
    EXPECT_FLOAT_EQ(Dealt("劈砍"), 30);
    // The effect is gone after 0.3 s while its buffs run on. Their removal therefore can't depend
    // on the effect still being active.
    Seconds(0.3f);
    EXPECT_FALSE(Active(s));
    Seconds(1.8f);
    EXPECT_FLOAT_EQ(model->maxMoveSpeed_OneBattle.Value(), speed);
    EXPECT_EQ(model->critDamage_OneBattle.Value(), crit);
    EXPECT_FLOAT_EQ(model->dodge_inBattle.Value(), dodge);

    // Out of battle there is nothing to give.
    model->inBattle = false;
    Cast(26, 9, 30);
    EXPECT_FLOAT_EQ(model->maxMoveSpeed_OneBattle.Value(), speed);
}

// Bonuses taken back later act in their own battle only, and never below 0.
TEST_F(SkillRules23Test, DelayedRemovalsStayInTheirBattleAndStopAtZero) {
    // Starts from 0 so the numbers can be followed: the cast adds 20, the value is then lowered to
    // 5, and taking 20 away must stop at 0 rather than reach -15.
    model->maxMoveSpeed_OneBattle = 0.f;
    Cast(26, 3, 30);
    EXPECT_FLOAT_EQ(model->maxMoveSpeed_OneBattle.Value(), 20);
    model->maxMoveSpeed_OneBattle = 5.f;
    Seconds(2.1f);
    EXPECT_FLOAT_EQ(model->maxMoveSpeed_OneBattle.Value(), 0) << "never below 0";

    Cast(26, 3, 30);
    enemies->BeginBattle(10);  // the next battle, before the 2 s are up
    // Set to the very amount the old cast would remove. If the removal ignored the change of
    // battle, this would drop to 0.
    model->maxMoveSpeed_OneBattle = 20.f;
    Seconds(2.1f);
    EXPECT_FLOAT_EQ(model->maxMoveSpeed_OneBattle.Value(), 20) << "the next battle keeps its own bonus";

    model->damageDesRate_OneBattle = 0;
    Cast(45, 3, 100);
    EXPECT_EQ(model->damageDesRate_OneBattle.Value(), 10);
    // The same floor for an integer bonus: 4 - 10 stops at 0. This one runs out after 1 s instead
    // of 2.
    model->damageDesRate_OneBattle = 4;
    Seconds(1.1f);
    EXPECT_EQ(model->damageDesRate_OneBattle.Value(), 0);
}

TEST_F(SkillRules23Test, ManaSkillsRestoreByLevelAndClearCoolDowns) {
    // Skill 27 gives back the damage it was cast with as MP. Skill 28 ignores that number and
    // restores by level: 0, 40, 100 and again 100, with 100 AP on top at level 9.
    struct Case {
        int id;
        int level;
        float d;
        float mp;
        float ap;
    } cases[] = {{27, 1, 70, 70, 0}, {28, 1, 0, 0, 0},    {28, 3, 0, 40, 0},
                 {28, 6, 0, 100, 0}, {28, 9, 0, 100, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE("skill " + std::to_string(c.id) + " level " + std::to_string(c.level));
        model->ResetSkill();
        // Emptied first, so the value after the cast is exactly what was restored.
        model->currentMP = 0.f;
        model->damageDesRate_OneBattle = 0;
        const float ap = model->ap_OneBattle.Value();
        Heard<ClearAllRandomSkillCDEvent> cleared;
        AllSkill* s = Cast(c.id, c.level, c.d);
        EXPECT_FLOAT_EQ(model->currentMP.Value(), c.mp);
        EXPECT_FLOAT_EQ(model->ap_OneBattle.Value() - ap, c.ap);
        if (c.id == 28) {
            EXPECT_EQ(cleared.size(), 1u);
            EXPECT_EQ(model->damageDesRate_OneBattle.Value(), 10);
        }
        Seconds(2.1f);
        EXPECT_FALSE(Active(s));
        if (c.id == 28) {
            // The damage reduction outlasts the effect: the effect leaves after 2 s, and by about
            // 5 s the reduction is gone too.
            Seconds(3);
            EXPECT_EQ(model->damageDesRate_OneBattle.Value(), 0);
        }
    }
}

TEST_F(SkillRules23Test, UltimateManaSpendsAllButAHundredOnOneBlast) {
    // The blast is half of the MP held before the spend, as the skill is cast with 50: 300 MP
    // spend 200 and hit for 150, while 60 MP spend nothing and still hit for 30. At level 9
    // another 2500 MP come back at the cast, up to the maximum.
    struct Case {
        int level;
        float mp;
        float spent;
        float left;
        float blast;
        float killGain;
    } cases[] = {
        {1, 300, 200, 100, 150, 0},  {9, 300, 200, 2600, 150, 25}, {3, 300, 200, 100, 150, 10},
        {6, 300, 200, 100, 150, 25}, {1, 60, 0, 60, 30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " mp " + std::to_string(c.mp));
        model->ResetSkill();
        model->currentMP = c.mp;
        model->damageDesRate_OneBattle = 0;
        // Both listeners are set up before the cast, because the spend is reported while casting.
        // It is reported even when 0 is spent.
        Heard<PlayerUseMPEvent> spent;
        Heard<DecreaseSomeSkillCDEvent> cuts;
        const float total = Dealt("终极魔力");
        AllSkill* s = Cast(29, c.level, 50);
        ASSERT_EQ(spent.size(), 1u);
        EXPECT_FLOAT_EQ(spent.last().MPSpend, c.spent) << "never a negative spend";
        EXPECT_FLOAT_EQ(model->currentMP.Value(), std::min(c.left, model->MP())) << "the fighter holds its maximum";
        EXPECT_EQ(model->damageDesRate_OneBattle.Value(), 100);
        EXPECT_EQ(Offset(s), -10) << "out of reach until the blast";
        // The blast comes a little before 1.92 s: the collider moves to offset 0, and the full
        // damage reduction that covered the wait ends with it.
        Seconds(1.92f);
        EXPECT_EQ(Offset(s), 0);
        EXPECT_EQ(model->damageDesRate_OneBattle.Value(), 0);
        const float ap = model->ap.Value();
        const float maxMP = model->mP.Value();
        // Emptied so that the MP gained by the kill isn't cut off at the maximum.
        model->currentMP = 0.f;
        const float mp = model->currentMP.Value();
        // The enemy has exactly as many hit points as the blast deals, so the hit kills it and
        // triggers the kill bonus.
        OtherCharacter* enemy = Fighter(CharacterType::enemy, c.blast);
        ASSERT_NE(enemy, nullptr);
        s->OnTriggerEnter2D(BodyOf(enemy));
        EXPECT_FLOAT_EQ(Dealt("终极魔力") - total, c.blast);
        EXPECT_FALSE(enemy->isAlive);
        // The collider is back out of reach about a tenth of a second later, which limits the
        // blast to one short window.
        Seconds(0.12f);
        EXPECT_EQ(Offset(s), -10);
        EXPECT_FLOAT_EQ(model->ap.Value() - ap, c.killGain);
        EXPECT_FLOAT_EQ(model->mP.Value() - maxMP, c.killGain);
        EXPECT_FLOAT_EQ(model->currentMP.Value() - mp, c.killGain);
        EXPECT_EQ(CutsOf(cuts, 29), c.level >= 9 ? 1 : 0);
        Seconds(2);
        EXPECT_FALSE(Active(s));
    }
}

TEST_F(SkillRules23Test, TheWallHitsEveryTwentiethOfASecondAndComesIntoReachLate) {
    // With 95 hit points the enemy survives two hits of 40 and dies from the third, so the kill
    // can be told apart from the hits before it.
    OtherCharacter* enemy = Fighter(CharacterType::enemy, 95);
    ASSERT_NE(enemy, nullptr);
    AllSkill* s = Cast(30, 1, 40);
    EXPECT_EQ(Offset(s), 10);
    EXPECT_EQ(s->GetNode().Parent(), &player->GetNode());
    s->OnTriggerStay2D(BodyOf(enemy));
    s->OnTriggerStay2D(BodyOf(enemy));
    EXPECT_FLOAT_EQ(Dealt("湮灭降临"), 40) << "the gate is closed for 0.05 s";
    // Four frames are about 0.067 s, just past the 0.05 s during which a further contact does
    // nothing.
    Frames(4);
    Heard<DecreaseSomeSkillCDEvent> cuts;
    s->OnTriggerStay2D(BodyOf(enemy));
    EXPECT_FLOAT_EQ(Dealt("湮灭降临"), 80);
    EXPECT_EQ(cuts.size(), 0u);
    Frames(4);
    s->OnTriggerStay2D(BodyOf(enemy));
    EXPECT_FALSE(enemy->isAlive);
    ASSERT_EQ(CutsOf(cuts, 30), 1) << "a kill resets the cool-down";
    // Roughly 2.15 s after the cast the collider is in reach, at 3.5 s it is parked again, and by
    // 4.3 s the effect has gone back.
    Seconds(2);
    EXPECT_EQ(Offset(s), 1);
    Seconds(1.3f);
    EXPECT_EQ(Offset(s), 10);
    Seconds(0.8f);
    EXPECT_FALSE(Active(s));
}

TEST_F(SkillRules23Test, TheWallRecastsItselfOnlyFromLevelThreeInBattle) {
    struct Case {
        int level;
        bool inBattle;
        bool any;
    } cases[] = {{1, true, false}, {9, true, true}, {9, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        model->ResetSkill();
        model->inBattle = c.inBattle;
        // Learned here because the loop below calls UseSkill directly and so skips the learning
        // that Cast does.
        Hold(30, c.level);
        int recasts = 0;
        auto counting = Tarnwick::Interface().RegisterEvent<SendSkillEvent>([&](SendSkillEvent e) {
            if (e.skillID == 30 && e.skillLevel == c.level) ++recasts;
        });
        // At level 9 each cast recasts with 60 %: twenty casts without one are out of reach.
        for (int i = 0; i < 20; ++i) {
            // The chance that twenty casts at 60 % bring no recast is 0.4 to the power of 20,
            // about 1 in 90 million.
            skills->UseSkill(30, 40.f, player);
            Seconds(1.05f);
            // The listener also hears the cast made by the test itself. Taking one off per round
            // leaves just the recasts, so level 1 ends at 20 - 20 = 0.
            recasts -= 1;
        }
        // The listener holds a reference to the counter of this round, so it has to be removed
        // before the round ends.
        counting.UnRegister();
        EXPECT_EQ(recasts > 0, c.any);
    }
}

TEST_F(SkillRules23Test, PoisonDetonationByStacksAndLevel) {
    // The share applies to the 35 damage dealt: level 3 gives a shield of 2.8 and level 9 one of
    // 14.
    struct Case {
        int level;
        float shieldShare;
    } cases[] = {{1, 0}, {3, 0.08f}, {6, 0.16f}, {9, 0.4f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        model->ResetSkill();
        model->Shield = 0.f;
        // Left low so there is room for the heal to show; 7 is a fifth of the 35 damage.
        model->currentHP = 100.f;
        OtherCharacter* enemy = Fighter();
        ASSERT_NE(enemy, nullptr);
        OtherCharacter* clean = Fighter();
        enemy->GetBuff(BuffType::Posion, 4);
        const float total = Dealt("毒性激化");
        AllSkill* s = Cast(32, c.level, 5);
        s->OnTriggerEnter2D(BodyOf(clean));
        EXPECT_FLOAT_EQ(Dealt("毒性激化"), total) << "nothing without poison";
        s->OnTriggerEnter2D(BodyOf(enemy));
        // The stacks are raised from 4 to 7 before the damage is worked out: 7 * 5 = 35, where the
        // old count would give 20.
        EXPECT_EQ(enemy->posionCount, 7);
        EXPECT_FLOAT_EQ(Dealt("毒性激化") - total, 35);
        EXPECT_FLOAT_EQ(model->currentHP.Value(), 107);
        EXPECT_FLOAT_EQ(model->Shield.Value(), 35 * c.shieldShare);
        Seconds(2.1f);
        EXPECT_FALSE(Active(s));
    }
}

TEST_F(SkillRules23Test, ExecutionTakesOnlyLivingEnemiesOnceEachWithinTwoSeconds) {
    // The count has to be above the limit, not on it: 201 stacks from level 3 and 101 at level 9.
    // Below level 3 no number of stacks executes. From level 6 each execution also adds 50 maximum
    // hit points.
    struct Case {
        int level;
        int stacks;
        bool executes;
    } cases[] = {{1, 5000, false}, {3, 200, false}, {3, 201, true}, {8, 201, true}, {9, 101, true}, {9, 100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " stacks " + std::to_string(c.stacks));
        model->ResetSkill();
        OtherCharacter* enemy = Fighter(CharacterType::enemy, 5000);
        ASSERT_NE(enemy, nullptr);
        const float hpNormal = model->HP_normal.Value();
        const float total = Dealt("宿主斩杀");
        AllSkill* s = Cast(33, c.level, 0);
        // The effect goes by the stack count in the event, so the enemy doesn't need to carry any
        // poison for this.
        Send(SomeoneBePosioned{enemy, c.stacks, 5});
        EXPECT_EQ(!enemy->isAlive, c.executes);
        EXPECT_FLOAT_EQ(Dealt("宿主斩杀") - total, c.executes ? 5000 : 0);
        EXPECT_FLOAT_EQ(model->HP_normal.Value() - hpNormal, c.executes && c.level >= 6 ? 50 : 0);
        // An effect left active would answer the next case's event as well and could execute its
        // enemy under the wrong level.
        s->Recycle();
    }

    model->ResetSkill();
    AllSkill* s = Cast(33, 9, 0);
    const float total = Dealt("宿主斩杀");
    // The player, a companion and a dead enemy are no hosts; a living enemy is executed once.
    Send(SomeoneBePosioned{player, 500, 5});
    EXPECT_TRUE(player->isAlive);
    OtherCharacter* companion = Fighter(CharacterType::friend_, 5000, -2);
    Send(SomeoneBePosioned{companion, 500, 5});
    EXPECT_TRUE(companion->isAlive);
    OtherCharacter* dead = Fighter(CharacterType::enemy, 5000);
    dead->isAlive = false;
    Send(SomeoneBePosioned{dead, 500, 5});
    EXPECT_FLOAT_EQ(Dealt("宿主斩杀"), total);
    EXPECT_FLOAT_EQ(damage->DamageFor_player().Get(player->charactorProp.charactorName), 0);
    OtherCharacter* enemy = Fighter(CharacterType::enemy, 5000);
    Send(SomeoneBePosioned{enemy, 500, 5});
    // Brought back by hand: only the effect's own memory of whom it has executed can prevent a
    // second execution now.
    enemy->isAlive = true;
    Send(SomeoneBePosioned{enemy, 500, 5});
    EXPECT_FLOAT_EQ(Dealt("宿主斩杀") - total, 5000) << "once each";

    // Two seconds on it is gone, and so is the execution.
    Seconds(2.1f);
    EXPECT_FALSE(Active(s));
    // A fresh enemy, as the one before is already on the executed list. That this one survives can
    // only come from the effect being gone.
    OtherCharacter* late = Fighter(CharacterType::enemy, 5000);
    Send(SomeoneBePosioned{late, 500, 5});
    EXPECT_TRUE(late->isAlive);
}

TEST_F(SkillRules23Test, ExecutionSpreadsPoisonFromPoisonedTargets) {
    Hold(33, 4);
    OtherCharacter* enemy = Fighter();
    ASSERT_NE(enemy, nullptr);
    OtherCharacter* clean = Fighter();
    enemy->GetBuff(BuffType::Posion, 2);
    AllSkill* s = Cast(33, 4, 0);
    Heard<SendSkillEvent> casts;
    // The unpoisoned enemy is touched first to show that contact alone spreads nothing; the
    // poisoned one then triggers skill 2007 at the holder's own level, 4.
    s->OnTriggerEnter2D(BodyOf(clean));
    EXPECT_EQ(casts.size(), 0u);
    s->OnTriggerEnter2D(BodyOf(enemy));
    ASSERT_GE(casts.size(), 1u);
    EXPECT_EQ(casts.got[0].skillID, 2007);
    EXPECT_EQ(casts.got[0].skillLevel, 4);
    EXPECT_EQ(casts.got[0].character, enemy);
}

TEST_F(SkillRules23Test, ThornsHitBackHarderWhileTheShieldHolds) {
    OtherCharacter* enemy = Fighter();
    ASSERT_NE(enemy, nullptr);
    model->Shield = 0.f;
    const float maxHP = model->HP();
    AllSkill* s = Cast(34, 1, 10);
    EXPECT_FLOAT_EQ(model->Shield.Value(), maxHP * 0.1f);
    // One return hit is 8 % of the maximum hit points plus 15 % of ATK. It is doubled while a
    // shield stands, so one hit with the shield and one without add up to 2x + x = 3x.
    const float x = maxHP * 0.08f + static_cast<float>(model->ATK()) * 0.15f;
    Send(PlayerAttackedEvent{10, enemy});
    EXPECT_FLOAT_EQ(Dealt("刺甲反伤"), 2 * x);
    model->Shield = 0.f;
    Send(PlayerAttackedEvent{10, enemy});
    EXPECT_FLOAT_EQ(Dealt("刺甲反伤"), 3 * x);
    // An attack without a known attacker has nobody to hit back and must leave the total as it is.
    Send(PlayerAttackedEvent{10, nullptr});
    EXPECT_FLOAT_EQ(Dealt("刺甲反伤"), 3 * x);
    Send(BattleEndEvent{});
    EXPECT_FALSE(Active(s));
}

// A gear system that does nothing except note which skill was eaten and at what level, so a test
// can see the request without real gear effects changing the player.
class RecordingGear : public IEquipmentFunctionSystem {
  public:
    void EquipmentFunction(int) override {}
    void PotionFunction(int) override {}
    void OtherFunction(int) override {}
    void OtherFunction(int, float) override {}
    void UpgradeFunction(int, float) override {}
    void ClearFunction() override {}
    void EatSkillFunc(int, int) override {}
    void EatSkillAndSaveFunc(int id, int level) override { eaten.push_back({id, level}); }
    std::vector<std::pair<int, int>> eaten;

  protected:
    void OnInit() override {}
};

TEST_F(SkillRules23Test, HolyRefugeHealsFourTimesAndLastsByLevel) {
    // Level 9 lasts only 4 s, as long as level 1: the duration grows with levels 3 and 6 and then
    // falls back.
    struct Case {
        int level;
        float seconds;
    } cases[] = {{1, 4}, {3, 5}, {6, 6}, {9, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        model->ResetSkill();
        model->damageDesRate_OneBattle = 0;
        const float maxHP = model->HP();
        model->currentHP = 100.f;
        AllSkill* s = Cast(35, c.level, 5);
        EXPECT_EQ(model->damageDesRate_OneBattle.Value(), 100);
        EXPECT_FLOAT_EQ(model->currentHP.Value(), 100 + maxHP * 0.05f);
        // The first heal comes with the cast and three more follow within 2.75 s, each 5 % of the
        // maximum. The count stays at four however long the refuge lasts.
        Seconds(2.75f);
        EXPECT_FLOAT_EQ(model->currentHP.Value(), 100 + 4 * maxHP * 0.05f);
        // Together with the wait above this stops about 0.1 s before the end: for 4 s it waits
        // 1.15 s more. The next 0.2 s then crosses the end.
        Seconds(c.seconds - 2.85f);
        EXPECT_TRUE(Active(s));
        EXPECT_EQ(model->damageDesRate_OneBattle.Value(), 100);
        Seconds(0.2f);
        EXPECT_FALSE(Active(s));
        EXPECT_EQ(model->damageDesRate_OneBattle.Value(), 0);
        EXPECT_EQ(model->GetSkillLevel(35), c.level) << "only a bar cast eats it";
    }
}

TEST_F(SkillRules23Test, HolyRefugeAtLevelNineEatsItselfOnlyFromTheBar) {
    RecordingGear gear;
    model->ResetSkill();
    Hold(35, 9);
    // The pool hands this instance back for the next casts; it reports to the recording gear.
    AllSkill* s = Cast(35, 9, 5);
    s->Recycle();
    s->equipmentFunctionSystem = &gear;

    // A revival or a panel casts it with a damage: no eating.
    skills->UseSkill(35, 3.f, player);
    ASSERT_TRUE(Active(s));
    Seconds(0.3f);
    EXPECT_TRUE(gear.eaten.empty());
    EXPECT_EQ(model->GetSkillLevel(35), 9);
    s->Recycle();

    model->currentMP = 10000.f;
    // Casting from bar slot 0 is what asks for the eating. The request goes out at once with level
    // 8, one below the level held, while the skill itself leaves the bar a moment later.
    skills->UseSkillOnSkillWindow(0);
    ASSERT_TRUE(Active(s));
    ASSERT_EQ(gear.eaten.size(), 1u);
    EXPECT_EQ(gear.eaten[0], (std::pair<int, int>{35, 8}));
    Seconds(0.1f);
    EXPECT_EQ(model->GetSkillLevel(35), 9);
    Seconds(0.15f);
    EXPECT_EQ(model->GetSkillLevel(35), 0) << "gone from the bar 0.2 s later";
    EXPECT_EQ(gear.eaten.size(), 1u);
}

// A reduction past 100 % (refuge and clear mind together) blocks a hit; it never heals.
TEST_F(SkillRules23Test, AReductionPastAHundredNeverMakesAHitHeal) {
    OtherCharacter* enemy = Fighter();
    ASSERT_NE(enemy, nullptr);
    // The starting gear's reactions (a heal when hit) would hide what the reduction does.
    Tarnwick::Interface().GetSystem<IEquipmentFunctionSystem>()->ClearFunction();
    model->damageDesRate_OneBattle = 0;
    // Refuge gives 100 and clear mind 10. A plain 1 - 110 / 100 would turn a hit of 100 into -10
    // damage, which is 10 hit points gained.
    Cast(35, 1, 0);
    Cast(28, 1, 0);
    ASSERT_EQ(model->DamageDesRate(), 110);
    model->Shield = 0.f;
    // Below the maximum, so that a heal would be visible and not hidden by the cap.
    model->currentHP = 300.f;
    damage->Damage(enemy, player, 100, DamageType::normal, "测试");
    EXPECT_FLOAT_EQ(model->currentHP.Value(), 300);

    // An enemy behind a reduction past 100 % keeps its hit points under this range's hits.
    enemy->damageDesRate = 150;
    const float hp = enemy->currentHP.Value();
    for (int id : {42, 44}) {
        AllSkill* s = Cast(id, 1, 50);
        // Skill 42 damages through staying contact and skill 44 on entry, so each is touched
        // through the handler it uses.
        if (id == 42)
            s->OnTriggerStay2D(BodyOf(enemy));
        else
            s->OnTriggerEnter2D(BodyOf(enemy));
        EXPECT_FLOAT_EQ(enemy->currentHP.Value(), hp) << "skill " << id;
    }
}

TEST_F(SkillRules23Test, BloodOfferingTradesHitPointsForMP) {
    // The shield is half of the hit points paid: with 20 % paid, it comes to 10 % of the maximum
    // from level 3 on. The AP rate starts at level 6.
    struct Case {
        int level;
        float shieldShare;
        float apRate;
    } cases[] = {{1, 0, 0}, {3, 0.5f, 0}, {6, 0.5f, 20}, {9, 0.5f, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        model->ResetSkill();
        model->Shield = 0.f;
        const float maxHP = model->HP();
        const float maxMP = model->MP();
        model->currentHP = maxHP;
        model->currentMP = 0.f;
        const float rate = model->ap_Rate_inBattle.Value();
        AllSkill* s = Cast(36, c.level, 20);
        EXPECT_FLOAT_EQ(model->currentHP.Value(), maxHP * 0.8f);
        EXPECT_FLOAT_EQ(model->currentMP.Value(), maxMP * 0.2f);
        EXPECT_FLOAT_EQ(model->Shield.Value(), maxHP * 0.2f * c.shieldShare);
        EXPECT_FLOAT_EQ(model->ap_Rate_inBattle.Value() - rate, c.apRate);
        Seconds(2.1f);
        EXPECT_FALSE(Active(s));
        // The AP rate outlives the effect, which leaves after 2 s, and has been taken back by
        // about 5 s.
        Seconds(3);
        EXPECT_FLOAT_EQ(model->ap_Rate_inBattle.Value(), rate);
    }

    // At a fifth of its hit points or less it only resets its own cool-down.
    model->currentHP = model->HP() * 0.2f;
    model->currentMP = 0.f;
    Heard<DecreaseSomeSkillCDEvent> cuts;
    AllSkill* s = Cast(36, 1, 20);
    EXPECT_FALSE(Active(s));
    EXPECT_FLOAT_EQ(model->currentMP.Value(), 0);
    ASSERT_EQ(CutsOf(cuts, 36), 1);
}

// The torment hits the fighter it latched onto, never whatever touched it since, and stops with
// it; the next fighter it meets is latched onto again.
TEST_F(SkillRules23Test, TormentHitsItsOwnTargetUntilItDies) {
    OtherCharacter* first = Fighter(CharacterType::enemy, 100000);
    // Far off, so that the freed projectile does not fly into it in the second after the kill.
    OtherCharacter* second = Fighter(CharacterType::enemy, 100000, 30);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Cast with 20 and no caster given, so the player's AP enters each tick.
    AllSkill* s = Cast(37, 1, 20);
    const float ap = model->AP();
    s->OnTriggerStay2D(BodyOf(first));
    EXPECT_TRUE(s->isTriggered);
    // A tick takes 40 % of AP out of the cast damage and puts the full AP in: with 50 AP that is
    // 20 - 20 + 50 = 50.
    const float tick = 20 - ap * 0.4f + ap;
    EXPECT_FLOAT_EQ(Dealt("折磨"), tick) << "the first tick at once";
    s->OnTriggerStay2D(BodyOf(second));
    // Two more ticks land within 0.85 s, making three with the one at the contact. They go to the
    // first fighter even though the second was the last to touch the projectile.
    Seconds(0.85f);
    EXPECT_FLOAT_EQ(Dealt("折磨"), 3 * tick);
    EXPECT_FLOAT_EQ(HP(second), second->maxHP) << "the second fighter only touched it";
    EXPECT_LT(HP(first), first->maxHP);

    const float apBattle = model->ap_OneBattle.Value();
    // The death of the target frees the projectile and adds 60 AP for the battle. The effect stays
    // active, which is why it can latch onto the second fighter below.
    first->Die();
    EXPECT_FALSE(s->isTriggered);
    EXPECT_FLOAT_EQ(model->ap_OneBattle.Value() - apBattle, 60);
    Seconds(1);
    EXPECT_FLOAT_EQ(Dealt("折磨"), 3 * tick) << "no target, no ticks";

    s->OnTriggerStay2D(BodyOf(second));
    Seconds(0.05f);
    EXPECT_LT(HP(second), second->maxHP);
    Send(BattleEndEvent{});
    EXPECT_FALSE(Active(s));
}

TEST_F(SkillRules23Test, TheDrainingFieldShrinksAndHealsByLevel) {
    // The heal is a multiple of the damage dealt: 10 damage heal 10, 15 or 25, and level 9 heals
    // no more than level 6.
    struct Case {
        int level;
        float heal;
    } cases[] = {{1, 1}, {3, 1.5f}, {6, 2.5f}, {9, 2.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        model->ResetSkill();
        model->currentHP = 100.f;
        const float fill = model->HP_fill.Value();
        // Out of the field's reach, so only the contacts made here count.
        OtherCharacter* enemy = Fighter(CharacterType::enemy, 1000, 20);
        ASSERT_NE(enemy, nullptr);
        const float total = Dealt("邪恶仪式");
        const float scale = enemy->GetNode().LocalScale().x;
        AllSkill* s = Cast(40, c.level, 10);
        s->OnTriggerStay2D(BodyOf(enemy));
        s->OnTriggerStay2D(BodyOf(enemy));
        EXPECT_FLOAT_EQ(Dealt("邪恶仪式") - total, 10) << "once a second";
        // The damage also moves maximum hit points over: the enemy's 1000 fall to 990 and the
        // player's rise by the same 10.
        EXPECT_FLOAT_EQ(enemy->maxHP, 990);
        EXPECT_FLOAT_EQ(model->HP_fill.Value() - fill, 10);
        EXPECT_FLOAT_EQ(model->currentHP.Value(), 100 + 10 * c.heal);
        // The shrinking is spread over about half a second, down to 98 % of the size before.
        // Waiting another half second reopens the contact for the next hit.
        Seconds(0.55f);
        EXPECT_NEAR(enemy->GetNode().LocalScale().x, scale * 0.98f, 1e-4);
        Seconds(0.5f);
        s->OnTriggerStay2D(BodyOf(enemy));
        EXPECT_FLOAT_EQ(Dealt("邪恶仪式") - total, 20);
        Send(BattleEndEvent{});
        EXPECT_FALSE(Active(s));
    }
}

TEST_F(SkillRules23Test, TheDrainingFieldExecutesTheShrunkAtLevelNineAndKeepsMaxHealthAboveZero) {
    struct Case {
        int level;
        bool executes;
    } cases[] = {{6, false}, {9, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        model->ResetSkill();
        OtherCharacter* enemy = Fighter(CharacterType::enemy, 5000);
        ASSERT_NE(enemy, nullptr);
        // The enemy is already shrunk far enough for the execution, and its maximum of 8 is less
        // than the 10 drained. Without the floor it would end at -2.
        enemy->GetNode().SetLocalScale({0.19f, 0.19f});
        enemy->maxHP = 8;
        AllSkill* s = Cast(40, c.level, 10);
        s->OnTriggerStay2D(BodyOf(enemy));
        EXPECT_FLOAT_EQ(enemy->maxHP, 1) << "never below 1";
        EXPECT_EQ(!enemy->isAlive, c.executes);
        // Without an execution the bound is -1, which a total of 0 passes; a positive total is
        // demanded only at level 9.
        EXPECT_GT(Dealt("邪恶仪式·斩杀"), c.executes ? 0 : -1);
        s->Recycle();
    }
}

TEST_F(SkillRules23Test, ManaBarrierTurnsDamageIntoMPCost) {
    model->damage_threshold = false;
    AllSkill* first = Cast(41, 1, 2);
    EXPECT_TRUE(model->damage_threshold.Value());
    EXPECT_EQ(skills->GetSkillNormalCount(41), 1);
    model->currentMP = 100.f;
    Heard<PlayerUseMPEvent> spent;
    Send(PlayerDamageTurnMP{90});
    // The first cast charges half of the damage: 90 costs 45 MP, and 100 - 45 leaves 55.
    EXPECT_FLOAT_EQ(model->currentMP.Value(), 55);
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_FLOAT_EQ(spent.last().MPSpend, 45);

    // A second cast replaces the first and halves the cost per damage.
    AllSkill* second = Cast(41, 1, 2);
    EXPECT_FALSE(Active(first));
    EXPECT_EQ(skills->GetSkillNormalCount(41), 2);
    Send(PlayerDamageTurnMP{90});
    EXPECT_FLOAT_EQ(model->currentMP.Value(), 32.5f);

    // Too little MP turns it off; enough MP again turns it back on.
    model->currentMP = 10.f;
    // The 22.5 MP needed are more than the 10 left, so the barrier switches off and takes nothing
    // rather than going below 0.
    Send(PlayerDamageTurnMP{90});
    EXPECT_FALSE(model->damage_threshold.Value());
    EXPECT_FLOAT_EQ(model->currentMP.Value(), 10);
    Send(PlayerDamagedEvent{40});
    EXPECT_FALSE(model->damage_threshold.Value()) << "10 + 10 MP are needed";
    model->currentMP = 20.f;
    // Turning on again needs 10 MP plus the price of the hit, 40 * 0.25 = 10. Exactly 20 is
    // enough.
    Send(PlayerDamagedEvent{40});
    EXPECT_TRUE(model->damage_threshold.Value());
    Send(BattleEndEvent{});
    EXPECT_FALSE(Active(second));
}

TEST_F(SkillRules23Test, TheDarkFlameFieldBurnsOnceASecondAndShieldsFromBurnsAtLevelNine) {
    OtherCharacter* enemy = Fighter();
    ASSERT_NE(enemy, nullptr);
    model->Shield = 0.f;
    AllSkill* s = Cast(42, 9, 20);
    Heard<SendSkillEvent> casts;
    // The second contact comes within the same second and deals nothing; each contact that counts
    // also casts the burn, skill 2013, on the enemy.
    s->OnTriggerStay2D(BodyOf(enemy));
    s->OnTriggerStay2D(BodyOf(enemy));
    EXPECT_FLOAT_EQ(Dealt("黯焰领域"), 20);
    ASSERT_GE(casts.size(), 1u);
    EXPECT_EQ(casts.got[0].skillID, 2013);
    EXPECT_EQ(casts.got[0].character, enemy);
    EXPECT_GT(model->Shield.Value(), 0) << "its own burn shields the player";
    // Read after the field's own burn has already given a shield, so the difference below belongs
    // to the burn of 30 alone.
    const float shield = model->Shield.Value();
    Send(SomebodyBeBurnt{30, enemy});
    EXPECT_FLOAT_EQ(model->Shield.Value() - shield, 30);
    Seconds(1.05f);
    s->OnTriggerStay2D(BodyOf(enemy));
    EXPECT_FLOAT_EQ(Dealt("黯焰领域"), 40);
    // Has to go first: still active at level 9, it would turn the burn below into a shield and
    // spoil the check of level 6.
    s->Recycle();

    // Below level 9 nothing shields.
    model->ResetSkill();
    model->Shield = 0.f;
    Cast(42, 6, 20);
    Send(SomebodyBeBurnt{30, enemy});
    EXPECT_FLOAT_EQ(model->Shield.Value(), 0);
}

TEST_F(SkillRules23Test, TheBurningIntervalHasAFloor) {
    // The interval is the base minus the battle bonus, but at least 0.1: 1 - 0.3 gives 0.7, while
    // 1 - 2 would be negative and 0.3 - 0.3 would be 0, an interval with no pause at all.
    struct Case {
        float base, bonus, interval;
    } cases[] = {{1, 0, 1}, {1, 0.3f, 0.7f}, {1, 0.9f, 0.1f}, {1, 2, 0.1f}, {0.3f, 0.3f, 0.1f}};
    for (const Case& c : cases) {
        model->burnTime = c.base;
        model->burnTime_oneBattle = c.bonus;
        EXPECT_FLOAT_EQ(model->BurnTime(), c.interval) << c.base << " - " << c.bonus;
    }
}

TEST_F(SkillRules23Test, OrbitingBodiesGrowInNumberWithEveryCastInABattle) {
    // The number shown by each cast in turn, with six as the limit, since the effect has just six
    // arms to switch on.
    const int expected[] = {1, 2, 4, 6};
    AllSkill* last = nullptr;
    for (int shown : expected) {
        SCOPED_TRACE(shown);
        AllSkill* s = Cast(43, 1, 0);
        if (last) {
            EXPECT_FALSE(Active(last)) << "a new cast replaces the old";
        }
        last = s;
        int active = 0;
        for (int i = 0; i < 6; ++i) {
            engine::Node* arm = s->GetNode().FindChild("Orbit " + std::to_string(i));
            ASSERT_NE(arm, nullptr);
            if (!arm->ActiveSelf()) continue;
            ++active;
            // The arms in use are spread evenly round the circle: with four shown they stand at 0,
            // 90, 180 and 270 degrees. 360 divides evenly by each of the counts used.
            EXPECT_FLOAT_EQ(arm->LocalRotation(), static_cast<float>((360 / shown) * i));
            EXPECT_FLOAT_EQ(arm->Child(0)->LocalPosition().y, 1.5f);
            EXPECT_TRUE(arm->Child(0)->GetComponent<engine::CircleCollider2D>() != nullptr);
        }
        EXPECT_EQ(active, shown);
    }
    // The count kept by the skill system runs on to 15 over the four casts although no more than
    // six bodies are shown.
    EXPECT_EQ(skills->GetSkillNormalCount(43), 15);
    Send(BattleEndEvent{});
    EXPECT_FALSE(Active(last));
}

TEST_F(SkillRules23Test, OrbitingBodiesStrikeFightersAndKnockEnemyEffectsAway) {
    // Levels 1 and 3 keep the bodies on the layer of friendly effects; level 9 moves them to a
    // layer of their own.
    struct Case {
        int level;
        int layer;
    } cases[] = {{1, layers::FriendEffect}, {3, layers::FriendEffect}, {9, layers::OrbitEffect}};
    OtherCharacter* enemy = Fighter();
    ASSERT_NE(enemy, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        model->ResetSkill();
        AllSkill* s = Cast(43, c.level, 0);
        engine::Node* tip = s->GetNode().FindChild("Orbit 0")->Child(0);
        EXPECT_EQ(tip->Layer(), c.layer);
        auto* body = tip->GetComponent<Test_powerBullet>();
        const float total = Dealt("异能活化");
        // The second contact follows at once and is ignored. After 0.12 s the same body may hit
        // the same enemy again for the full amount.
        body->OnTriggerEnter2D(BodyOf(enemy));
        body->OnTriggerEnter2D(BodyOf(enemy));
        EXPECT_FLOAT_EQ(Dealt("异能活化") - total,
                        Test_powerBullet::Damage(static_cast<float>(model->ATK()), model->AP(), c.level))
            << "once per 0.1 s";
        // An attack hit brings its extra hits 0.1 s apart: counted from here on.
        Seconds(0.12f);
        const float later = Dealt("异能活化");
        body->OnTriggerEnter2D(BodyOf(enemy));
        EXPECT_FLOAT_EQ(Dealt("异能活化") - later,
                        Test_powerBullet::Damage(static_cast<float>(model->ATK()), model->AP(), c.level));
        s->Recycle();
    }
    // Pins the formula with plain numbers: ATK 100, AP 40 and level 2 give 71.
    EXPECT_FLOAT_EQ(Test_powerBullet::Damage(100, 40, 2), 40 + 25 + 6);

    // An enemy's fireball is knocked out of the air about half the time; the player's never.
    AllSkill* s = Cast(43, 9, 0);
    auto* body = s->GetNode().FindChild("Orbit 0")->Child(0)->GetComponent<Test_powerBullet>();
    int knocked = 0;
    for (int i = 0; i < 200; ++i) {
        // Level 0 skips the learning, as the enemy is the caster and the player needn't hold the
        // skill.
        AllSkill* shot = Cast(6, 0, 1, enemy);
        ASSERT_NE(shot, nullptr);
        body->OnTriggerEnter2D(*shot->GetNode().GetComponent<engine::BoxCollider2D>());
        if (!Active(shot)) ++knocked;
        // Recycled on each round, whether it was knocked away or not, so that the shots don't pile
        // up in the scene.
        shot->Recycle();
    }
    // At one half, 200 shots average 100 knocked away with a spread of about 7, so limits 40 away
    // on either side are not reached by chance.
    EXPECT_GT(knocked, 60);
    EXPECT_LT(knocked, 140);
    AllSkill* own = Cast(21, 1, 1);
    body->OnTriggerEnter2D(*own->GetNode().GetComponent<engine::BoxCollider2D>());
    // With the contact above this makes 21 tries. At an even chance, the player's own effect would
    // survive them about once in two million.
    for (int i = 0; i < 20; ++i) body->OnTriggerEnter2D(*own->GetNode().GetComponent<engine::BoxCollider2D>());
    EXPECT_TRUE(Active(own));
}

TEST_F(SkillRules23Test, FlameStrikeStandsOnTheGroundAndHitsEachTargetOnce) {
    OtherCharacter* enemy = Fighter();
    ASSERT_NE(enemy, nullptr);
    engine::Node* ground = player->GetNode().Parent();
    AllSkill* s = Cast(44, 1, 60);
    // It hangs on the player's parent instead of the player, so it stays where it is when the
    // player moves.
    EXPECT_EQ(s->GetNode().Parent(), ground);
    EXPECT_FLOAT_EQ(s->GetNode().LocalPosition().x, 0);
    s->OnTriggerEnter2D(BodyOf(enemy));
    s->OnTriggerEnter2D(BodyOf(enemy));
    EXPECT_FLOAT_EQ(Dealt("烈焰冲击"), 60);
    Seconds(2.1f);
    EXPECT_FALSE(Active(s));
}

TEST_F(SkillRules23Test, ManaConversionTurnsMPIntoShieldEveryTwoSecondsInBattle) {
    // rate is the AP rate added by one conversion. Like the reduction of 10 it lasts 1 s, so it is
    // gone again before the next conversion.
    struct Case {
        int level;
        float rate;
    } cases[] = {{1, 0}, {3, 15}, {6, 30}, {9, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        model->ResetSkill();
        model->Shield = 0.f;
        model->damageDesRate_OneBattle = 0;
        const float maxMP = model->MP();
        model->currentMP = maxMP;
        const float rate = model->ap_Rate_inBattle.Value();
        Heard<PlayerUseMPEvent> spent;
        AllSkill* s = Cast(45, c.level, 100);
        // Each conversion takes 5 % of the maximum MP, and the cast value of 100 turns it into
        // shield one for one. With a maximum of 1000 that is 50 MP for 50 shield.
        const float a = maxMP * 0.05f;
        EXPECT_FLOAT_EQ(model->currentMP.Value(), maxMP - a);
        EXPECT_FLOAT_EQ(model->Shield.Value(), a);
        EXPECT_EQ(model->damageDesRate_OneBattle.Value(), 10);
        EXPECT_FLOAT_EQ(model->ap_Rate_inBattle.Value() - rate, c.rate);
        ASSERT_EQ(spent.size(), 1u);
        EXPECT_FLOAT_EQ(spent.last().MPSpend, a);
        Seconds(1.1f);
        EXPECT_EQ(model->damageDesRate_OneBattle.Value(), 0);
        EXPECT_FLOAT_EQ(model->ap_Rate_inBattle.Value(), rate);
        Seconds(1);
        EXPECT_EQ(spent.size(), 2u) << "every 2 s in battle";
        // Stops further conversions, but the second one has just given its own reduction and AP
        // rate. The wait below lets them run out before the next case reads its starting rate.
        s->Recycle();
        Seconds(1.1f);  // the last take-back of this cast
    }

    // Out of battle it only looks again every second.
    model->inBattle = false;
    model->currentMP = 1000.f;
    Heard<PlayerUseMPEvent> spent;
    AllSkill* s = Cast(45, 1, 100);
    // Three seconds would hold at least one conversion in battle; here nothing is spent.
    Seconds(3);
    EXPECT_EQ(spent.size(), 0u);
    model->inBattle = true;
    // The effect has kept looking once a second, so it notices the battle within that time and
    // converts without a new cast.
    Seconds(1.05f);
    EXPECT_EQ(spent.size(), 1u);
    Send(BattleEndEvent{});
    EXPECT_FALSE(Active(s));
}

}  // namespace
}  // namespace tarnwick::testing
