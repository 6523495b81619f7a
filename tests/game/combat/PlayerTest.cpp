/*
 * Drives a player through hits, death and rebirth, skill costs, healing, knockback, movement,
 * attacks and timed loops, and checks what comes out. SetUp gives the tests a common starting
 * point; a test then writes model values, triggers a hit, a call or an event, and lets simulated
 * time pass where the rule needs it. Results are read back from the model, the scene nodes, the
 * events a Sent object has collected and the casts listed in skills. A Sent object must exist
 * before the action it is to observe, so its declaration comes first.
 */
#include "CombatFixture.h"
#include "engine/core/Random.h"
#include "game/player/IPlayerSaveModel.h"

namespace tarnwick::testing {
namespace {

class PlayerTest : public CombatTest {
  protected:
    // The base SetUp has to run first, because MakePlayer and the model come from the combat
    // fixture. The values are written after MakePlayer so that they replace whatever creating the
    // player left in the model.
    void SetUp() override {
        CombatTest::SetUp();
        player = MakePlayer();
        model->HP_normal.SetValue(1000);
        model->currentHP.SetValue(1000);
        // Speed starts at zero with movement off, so a test that looks at CurrentMoveSpeed sees
        // what it set in motion itself.
        model->CurrentMoveSpeed.SetValue(0);
        model->CanMove.SetValue(false);
        model->mP_oneBattle.SetValue(0);
    }
    // Player::Attack takes a collider, not a character. The node must have a child named Body with
    // a BoxCollider2D, since both lookups are dereferenced directly.
    engine::Collider2D& BodyOf(Character& c) {
        return *c.GetNode().Find("Body")->GetComponent<engine::BoxCollider2D>();
    }
    Player* player = nullptr;
};

TEST_F(PlayerTest, TheShieldTakesHitsFirst) {
    // The rate cuts the hit before the shield pays: at 50, a hit of 40 becomes 20, and a shield of
    // 30 keeps 10. With no cut, a hit of 25 breaks a shield of 10 and passes 15 on to the hit
    // points. A shield brought exactly to zero counts as broken, but one that was already empty
    // sends no event.
    struct Case {
        float shield, shieldRate, hit;
        float shieldAfter, damagedEvent, loseHP;
        bool broken;
    };
    // shield_Damage_Rate 50 makes Shield_Damage_Rate() 50.
    const Case cases[] = {
        {30, 50, 40, 10, 20, 0, false},
        {10, 0, 25, 0, 25, 15, true},
        {0, 0, 25, 0, 25, 25, false},
        {20, 0, 20, 0, 20, 0, true},
    };
    for (const Case& c : cases) {
        // Collectors made inside the loop body start at zero for each case, so the counts below
        // belong to one hit.
        Sent<PlayerShieldBroken> broken;
        Sent<PlayerDamagedEvent> damaged;
        Sent<PlayerLoseHP> lost;
        model->currentHP.SetValue(1000);
        model->Shield.SetValue(c.shield);
        model->shield_Damage_Rate.SetValue(c.shieldRate);
        player->Damaged1(c.hit, DamageType::normal, false);
        EXPECT_FLOAT_EQ(model->Shield.Value(), c.shieldAfter) << c.shield;
        ASSERT_EQ(damaged.size(), 1u);
        EXPECT_FLOAT_EQ(damaged.last().damage, c.damagedEvent);
        // PlayerLoseHP is sent even if the shield took the whole hit, then with a loseCount of 0.
        ASSERT_EQ(lost.size(), 1u);
        EXPECT_FLOAT_EQ(lost.last().loseCount, c.loseHP);
        EXPECT_FLOAT_EQ(model->currentHP.Value(), 1000 - c.loseHP);
        EXPECT_EQ(broken.size(), c.broken ? 1u : 0u) << c.shield;
    }
    // True damage is not announced as damage taken, but the hit points still go.
    Sent<PlayerDamagedEvent> damaged;
    Sent<PlayerLoseHP> lost;
    // The last case left 1000 hit points and an empty shield, so the 30 comes straight off.
    player->Damaged1(30, DamageType::trueDamage, false);
    EXPECT_EQ(damaged.size(), 0u);
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_FLOAT_EQ(model->currentHP.Value(), 970);
    // Out of a run nothing is taken.
    model->InGame.SetValue(false);
    player->Damaged1(30, DamageType::normal, false);
    EXPECT_FLOAT_EQ(model->currentHP.Value(), 970);
}

TEST_F(PlayerTest, TheArmedRevivalLeavesOneHitPointOnce) {
    Sent<PlayerDie> died;
    // Setting canDie to false arms the revival. The lethal hit then leaves 1 hit point, casts
    // skill 35 from the player and turns canDie back to true, which uses the revival up.
    run->playerSave_InGame.canDie = false;
    player->Damaged1(5000, DamageType::normal, false);
    EXPECT_TRUE(player->isAlive);
    EXPECT_FLOAT_EQ(model->currentHP.Value(), 1);
    ASSERT_EQ(skills->casts.size(), 1u);
    EXPECT_EQ(skills->casts[0].skillID, 35);
    EXPECT_FLOAT_EQ(skills->casts[0].damage, 3);
    EXPECT_EQ(skills->casts[0].caster, player);
    EXPECT_TRUE(run->playerSave_InGame.canDie);
    EXPECT_EQ(died.size(), 0u);
    // A hit of 5 is now enough to kill. The one after it finds a dead player and must not send a
    // second PlayerDie.
    player->Damaged1(5, DamageType::normal, false);
    EXPECT_FALSE(player->isAlive);
    EXPECT_EQ(died.size(), 1u);
    player->Damaged1(5, DamageType::normal, false);
    EXPECT_EQ(died.size(), 1u);
}

TEST_F(PlayerTest, DeathEndsTheRunThreeSecondsLaterAndRebornRestores) {
    Sent<PlayerEnd> ended;
    // A negative speed is planted so that the check for 0 after the end of the run proves a reset.
    model->CurrentMoveSpeed.SetValue(-3);
    player->Damaged1(5000, DamageType::normal, false);
    EXPECT_TRUE(run->playerSave_InGame.die);
    EXPECT_EQ(player->GetNode().Layer(), 15);
    EXPECT_EQ(player->GetNode().Find("Body")->Layer(), 15);
    EXPECT_TRUE(player->die->ActiveSelf());
    // 2.9 s stops just short of the delay, and another 0.2 s, 3.1 s in all, passes it.
    Seconds(2.9);
    EXPECT_EQ(ended.size(), 0u);
    Seconds(0.2);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(model->CurrentMoveSpeed.Value(), 0);
    EXPECT_TRUE(player->GetNode().ActiveInHierarchy());  // the player is never pooled

    // The test revives the flag by hand, so the checks below cover what PlayerReborn itself
    // restores: the die mark, the layers and the foot centre.
    player->isAlive = true;
    Tarnwick::Interface().SendEvent(PlayerReborn{});
    EXPECT_FALSE(run->playerSave_InGame.die);
    EXPECT_EQ(player->GetNode().Layer(), 9);
    EXPECT_EQ(player->GetNode().Find("Body/AttackArea")->Layer(), 10);
    EXPECT_TRUE(player->footCenter->ActiveSelf());

    // Dying out of a run sends no end.
    model->InGame.SetValue(true);
    // The death happens inside a run, but the run is over before the three seconds have passed.
    // The count therefore stays at the 1 from the first death.
    player->Damaged1(5000, DamageType::normal, false);
    model->InGame.SetValue(false);
    Seconds(3.2);
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(PlayerTest, SkillCostsBySpendSort) {
    // Sort 0 takes mana, sort 1 takes shield and then hit points, sort 2 takes gold, and an
    // unknown sort such as 7 takes nothing. A cost of 45 empties the shield of 30 and takes the
    // other 15 from 1000, leaving 985. Gold is whole, so 20.7 costs 20 and 50 becomes 30.
    struct Case {
        int sort;
        float spend;
        float mp, shield, hp;
        int gold;
    };
    const Case cases[] = {
        {0, 20, 80, 30, 1000, 50}, {1, 20, 100, 10, 1000, 50},  // hit points, but the shield pays first
        {1, 45, 100, 0, 985, 50},  {2, 20.7f, 100, 30, 1000, 30}, {7, 20, 100, 30, 1000, 50},
    };
    for (const Case& c : cases) {
        // The cases share one player, so the pools are refilled before each cost.
        model->currentMP.SetValue(100);
        model->mP.SetValue(300);
        model->currentHP.SetValue(1000);
        model->Shield.SetValue(30);
        model->Gold.SetValue(50);
        Tarnwick::Interface().SendEvent(PlayerUseSkillEvent{1, c.sort, c.spend, 0});
        EXPECT_FLOAT_EQ(model->currentMP.Value(), c.mp) << c.sort;
        EXPECT_FLOAT_EQ(model->Shield.Value(), c.shield) << c.sort;
        EXPECT_FLOAT_EQ(model->currentHP.Value(), c.hp) << c.sort;
        EXPECT_EQ(model->Gold.Value(), c.gold) << c.sort;
    }
}

TEST_F(PlayerTest, HealingByRateAndManaFloatsAboveFifty) {
    auto* heal = Emitter(*player, "FloatText/Heal");
    auto* mana = Emitter(*player, "FloatText/MP");
    // RestoreHP_Rate is a percentage of the healing: 40 at a rate of 50 restores 20, so 500
    // becomes 520. Healing of 900 stops at the maximum of 1000, and a rate of 0 neither heals nor
    // floats a text.
    struct Case {
        int rate;
        float hp, expected;
        bool floats;
    };
    const Case cases[] = {
        {100, 40, 540, true}, {50, 40, 520, true}, {0, 40, 500, false}, {100, 900, 1000, true}};
    for (const Case& c : cases) {
        model->currentHP.SetValue(500);
        model->RestoreHP_Rate.SetValue(c.rate);
        // Texts of earlier cases may still be in the air, so the increase is compared and not the
        // total.
        const std::size_t before = Floating(heal);
        player->RestoreHP(c.hp);
        EXPECT_FLOAT_EQ(model->currentHP.Value(), c.expected) << c.rate;
        EXPECT_EQ(Floating(heal) - before, c.floats ? 1u : 0u) << c.rate;
    }
    model->mP.SetValue(300);
    model->currentMP.SetValue(0);
    // The threshold itself stays silent: 50 shows nothing and 51 shows a text. Both amounts are
    // still added, which makes 101.
    player->RestoreMP(50);
    EXPECT_EQ(Floating(mana), 0u);
    player->RestoreMP(51);
    EXPECT_EQ(Floating(mana), 1u);
    EXPECT_EQ(LastFloated(mana), "+51");
    EXPECT_FLOAT_EQ(model->currentMP.Value(), 101);
    player->RestoreMP(1000);
    EXPECT_FLOAT_EQ(model->currentMP.Value(), 300);
}

TEST_F(PlayerTest, AHitAboveTheThresholdKnocksThePlayerBack) {
    ProbeCharacter* enemy = Probe("Enemy");
    Frames(1);
    enemy->charactorProp._hitPower = 200;
    enemy->charactorProp._critDamage = 100;
    // Knockback overwrites the speed instead of adding to it: 7 becomes -4, or -4.8 with a
    // critical rate of 100. With CanHitted off or damageDesRate at 100 the 7 survives, which a
    // starting speed of 0 would show less clearly.
    struct Case {
        float critRate;
        bool canHitted;
        int desRate;
        float speed;
    };
    const Case cases[] = {{0, true, 0, -4}, {100, true, 0, -4.8f}, {0, false, 0, 7}, {0, true, 100, 7}};
    for (const Case& c : cases) {
        model->CurrentMoveSpeed.SetValue(7);
        enemy->charactorProp._critRate = c.critRate;
        model->CanHitted.SetValue(c.canHitted);
        model->damageDesRate.SetValue(c.desRate);
        model->def.SetValue(0);
        damage->Damage(enemy, player, 20, DamageType::attack, "普通攻击");
        EXPECT_FLOAT_EQ(model->CurrentMoveSpeed.Value(), c.speed) << c.critRate << c.canHitted << c.desRate;
    }
}

TEST_F(PlayerTest, MoveSpeedRisesToTheTopSpeed) {
    model->CanMove.SetValue(true);
    // A rise of 20 per second gives 5 after 0.25 s and reaches 10 well before the second check.
    // One step of 0.02 s is then worth 0.4, which the tolerance of 0.45 covers.
    Seconds(0.25);
    EXPECT_NEAR(model->CurrentMoveSpeed.Value(), 5, 0.45);
    EXPECT_TRUE(player->WalkingAnimation().IsPlaying());
    Seconds(1);
    EXPECT_NEAR(model->CurrentMoveSpeed.Value(), 10, 0.45);
    // A backward speed, as knockback leaves it, must stop the walking animation within one frame.
    model->CurrentMoveSpeed.SetValue(-4);
    engine_->Frame(0.02f);
    EXPECT_FALSE(player->WalkingAnimation().IsPlaying());
}

TEST_F(PlayerTest, MeleeAndRangedRhythm) {
    Sent<PlayerWillAttackEvent> will;
    // A million hit points let the enemy outlast both rounds of attacks, until the hit of 2e6
    // below kills it.
    OtherCharacter* enemy = Spawn(Prop(1, 1e6f));
    Frames(1);
    const int steps = 100;  // 2 s, one attack request per physics step
    // A swing plus the step until the next request takes 0.32 s, so swings can start at 0, 0.32
    // and so on up to 1.92: seven at most in 2 s.
    for (int i = 0; i < steps; ++i) {
        player->Attack(BodyOf(*enemy));
        engine_->Frame(0.02f);
    }
    // One swing per 0.3 s and the step in which the next request comes.
    EXPECT_GE(will.size(), 6u);
    EXPECT_LE(will.size(), 7u);
    EXPECT_EQ(will.last().target, enemy);
    EXPECT_FALSE(will.last().isRange);
    // Each announced swing must land exactly once for 20, so a miss or a double hit would upset
    // this total.
    EXPECT_FLOAT_EQ(damage->DamageFor_enemy().Get("普通攻击"), static_cast<float>(will.size() * 20));

    while (player->isAttacking) engine_->Frame(0.02f);
    player->isRange = true;
    player->rangeSkill = 6;
    player->playerAttackSpeed = 0.25f;
    // AttackSpeed_Range() is 2 by default: one shot per 0.5 s.
    skills->casts.clear();
    // Shots 0.52 s apart start at 0, 0.52, 1.04 and 1.56, which gives four in 2 s, or three if the
    // first comes late.
    for (int i = 0; i < steps; ++i) {
        player->Attack(BodyOf(*enemy));
        engine_->Frame(0.02f);
    }
    EXPECT_GE(skills->casts.size(), 3u);
    EXPECT_LE(skills->casts.size(), 4u);
    EXPECT_EQ(skills->casts[0].skillID, 6);
    EXPECT_NEAR(skills->casts[1].time - skills->casts[0].time, 0.52, 0.03);
    // No attack at a dead enemy.
    enemy->Damaged1(2e6f, DamageType::normal, false);
    const auto before = will.size();
    for (int i = 0; i < 50; ++i) {
        player->Attack(BodyOf(*enemy));
        engine_->Frame(0.02f);
    }
    EXPECT_EQ(will.size(), before);
}

TEST_F(PlayerTest, RegenerationLoopsTickEverySecondInBattle) {
    // One tick restores 1% of the 1000 maximum plus 5, which is 15, and adds 2 to def_inBattle.
    model->hp_BattleRestore_rate.SetValue(1);
    model->hp_BattleRestore_count.SetValue(5);
    model->def_BattleADD.SetValue(2);
    model->currentHP.SetValue(500);
    Seconds(2);
    EXPECT_FLOAT_EQ(model->currentHP.Value(), 500);  // not in battle
    model->inBattle = true;
    // 2.05 s holds two or three ticks, depending on where in its second a loop stands when battle
    // begins. So 530 and 545 both pass, as do 4 and 6 for the defence.
    Seconds(2.05);
    EXPECT_NEAR(model->currentHP.Value(), 500 + 2 * 15, 15.5);
    EXPECT_GE(model->currentHP.Value(), 530);
    EXPECT_GE(model->def_inBattle.Value(), 4);
    EXPECT_LE(model->def_inBattle.Value(), 6);
}

TEST_F(PlayerTest, BarsFollowTheModel) {
    // Hit points and shield together come to 900 + 200 = 1100, more than the maximum of 1000, so
    // the bar's range stretches to 1100. The shield bar shows the sum, and the hit point bar is
    // checked after it has had time to settle.
    model->Shield.SetValue(200);
    model->currentHP.SetValue(900);
    EXPECT_EQ(player->HPText->GetText(), "900/1000");
    EXPECT_FLOAT_EQ(player->HPBar->MaxValue(), 1100);
    EXPECT_FLOAT_EQ(player->ShieldBar->Value(), 1100);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(player->HPBar->Value(), 900);
    // Hit points above the maximum are cut back.
    model->currentHP.SetValue(5000);
    EXPECT_FLOAT_EQ(model->currentHP.Value(), 1000);
    model->mP.SetValue(200);
    model->currentMP.SetValue(150.7f);
    EXPECT_EQ(player->MPText->GetText(), "150/200");
    // Halving the mana maximum of 200 to 100 also cuts the current 150.7 down to 100.
    model->mP_rate.SetValue(50);
    EXPECT_FLOAT_EQ(model->currentMP.Value(), 100);
}

TEST_F(PlayerTest, ARunStartsWithTheEquippedGear) {
    auto* profile = Tarnwick::Interface().GetModel<IPlayerSaveModel>();
    profile->playerSave_OutGame.EquipedItem_armor = 2004;
    run->playerSave_InGame.canDie = true;
    // A running loop is planted before the start to show that GameStartEvent empties cycleSkill.
    Tarnwick::Interface().SendEvent(CycleUseSkillEvent{6, 0.5f});
    ASSERT_EQ(player->cycleSkill.size(), 1u);
    Tarnwick::Interface().SendEvent(GameStartEvent{0, false});
    EXPECT_FALSE(run->playerSave_InGame.canDie);
    EXPECT_EQ(run->playerSave_InGame.equipments_inGame,
              (std::vector<int>{profile->playerSave_OutGame.EquipedItem_weapon, 2004,
                                profile->playerSave_OutGame.EquipedItem_body}));
    EXPECT_TRUE(player->cycleSkill.empty());
    profile->playerSave_OutGame.EquipedItem_armor = 2001;
    // With the list cleared, level 1 of skill 19 has to come from the second start, made with
    // armour 2001.
    model->skillList.clear();
    Tarnwick::Interface().SendEvent(GameStartEvent{0, false});
    EXPECT_EQ(model->GetSkillLevel(19), 1);
}

TEST_F(PlayerTest, AutoCastLoopCastsSkillSixInBattle) {
    // The loop takes its level from skillList, which is why the cast below reports level 2.
    model->skillList = {{{"skillID", 6}, {"skillLevel", 2}}};
    Tarnwick::Interface().SendEvent(CycleUseSkillEvent{6, 0.5f});
    Seconds(1);
    EXPECT_TRUE(skills->casts.empty());
    model->inBattle = true;
    // At one cast per 0.5 s, 1.1 s holds two or three, depending on where the interval stands when
    // battle begins.
    Seconds(1.1);
    ASSERT_GE(skills->casts.size(), 2u);
    EXPECT_LE(skills->casts.size(), 3u);
    EXPECT_EQ(skills->casts[0].level, 2);
    model->InGame.SetValue(false);
    // 0.6 s outlasts one interval, so the loop gets to see that the run is over. Turning InGame
    // back on must not wake it, even though inBattle is still true.
    Seconds(0.6);
    const auto n = skills->casts.size();
    model->InGame.SetValue(true);
    Seconds(1);
    EXPECT_EQ(skills->casts.size(), n);  // the loop ended with the run
}

}  // namespace
}  // namespace tarnwick::testing
