/*
 * Runs enemies and companions through their life in battle: spawning by rank, walking and drifting
 * with the ground, attacking, being knocked back, dying, and going back to the pool. The tests
 * spawn fighters through the fixture, advance the engine by frames or seconds, and then read
 * positions, recorded casts, events and damage totals. Attacks do not start by themselves here: a
 * helper reports the target as in range once per step, and the fighter's own cooldown decides when
 * it strikes. Several tests also change shared state, such as the level or the player model's
 * speed and summon count, before they spawn.
 */
#include <cmath>

#include "CombatFixture.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/run/IEnemySystem.h"
#include "game/run/ILevelSystem.h"

namespace tarnwick::testing {
namespace {

class OtherCharacterTest : public CombatTest {
  protected:
    engine::Collider2D& BodyOf(Character& c) {
        return *c.GetNode().Find("Body")->GetComponent<engine::BoxCollider2D>();
    }
    // Stands a target in the fighter's attack area for s seconds: one call per physics step.
    void KeepInRange(Character& attacker, Character& target, double s) {
        // Adding 0.5 rounds to the nearest step, since 0.02 has no exact binary form and cutting
        // off could lose one. One second gives 50 steps.
        const int steps = static_cast<int>(s / 0.02 + 0.5);
        for (int i = 0; i < steps; ++i) {
            attacker.Attack(BodyOf(target));
            engine_->Frame(0.02f);
        }
    }
    engine::Vec2 Velocity(Character& c) {
        return c.GetNode().GetComponent<engine::Rigidbody2D>()->Velocity();
    }
};

TEST_F(OtherCharacterTest, RankDecidesScaleNameColourAndAward) {
    // Gold is rolled at random; the seed makes the forty rolls per rank repeatable.
    engine::Random::Instance().Seed(3);
    struct Case {
        EnemyType rank;
        float scale;
        const char* suffix;
        engine::Color colour;
        int minGold, maxGold, superGold;
    };
    // Level 5 doubles the roll, so 40 to 48 stands for rolls of 20 to 24, and the boss's 160 to
    // 198 for 80 to 99.
    const Case cases[] = {
        {EnemyType::Normal, 1, "", {1, 1, 1, 1}, 40, 48, 0},
        {EnemyType::Elite, 1.1f, "（精英）", {0, 1, 0, 1}, 40, 48, 1},
        {EnemyType::Boss, 1.3f, "（Boss）", {1, 0, 0, 1}, 160, 198, 5},
    };
    for (const Case& c : cases) {
        Sent<AddBattleEndAward> awards;
        int lowest = 1 << 30, highest = 0;
        for (int i = 0; i < 40; ++i) {
            CharactorProp p = Prop(1);
            p.Level = 5;
            OtherCharacter* e = Spawn(p, CharacterType::enemy, c.rank);
            EXPECT_FLOAT_EQ(e->GetNode().LocalScale().x, c.scale);
            EXPECT_EQ(e->charactorProp.charactorName, std::string("怪1") + c.suffix);
            auto* name = e->GetNode().Find("TMP/Name")->GetComponent<FighterText>();
            EXPECT_EQ(name->GetText(), e->charactorProp.charactorName);
            EXPECT_EQ(name->color, c.colour);
            EXPECT_EQ(e->GetNode().Find("TMP/Level")->GetComponent<FighterText>()->GetText(), "Level 5");
            EXPECT_EQ(e->characterName, "Slime");
            // Given back so that later spawns can take the same node again. Scale, name suffix and
            // colour must therefore be set afresh on each spawn and not added to what the last
            // user left.
            Pool().Return(e->GetNode());
        }
        // One award for each fighter, although none of them was killed.
        ASSERT_EQ(awards.size(), 40u);
        for (const auto& a : awards.got) {
            lowest = std::min(lowest, a.goldGet);
            highest = std::max(highest, a.goldGet);
            EXPECT_EQ(a.superGoldGet, c.superGold);
            EXPECT_EQ(a.goldGet % 2, 0);  // level 5 doubles a whole number
        }
        EXPECT_GE(lowest, c.minGold);
        EXPECT_LE(highest, c.maxGold);
        // Equal bounds would mean that the gold is not rolled at all.
        EXPECT_LT(lowest, highest);
    }
}

TEST_F(OtherCharacterTest, DriftingPastThePlayerWraps) {
    OtherCharacter* enemy = Spawn(Prop(1));
    OtherCharacter* dead = Spawn(Prop(1));
    OtherCharacter* friendOne = SpawnCompanion();
    Frames(1);
    // Just beyond the left edge at -4. A living enemy there is moved to 10, in front of the player
    // again, while a companion stays and hurries to catch up.
    enemy->GetNode().SetLocalPosition({-4.01f, 0});
    friendOne->GetNode().SetLocalPosition({-4.01f, 0});
    // Killed before it is moved, so that it is already dead when the edge is checked. A dead
    // fighter must stay where it lies.
    dead->Damaged1(1000, DamageType::normal, false);
    dead->GetNode().SetLocalPosition({-4.5f, 0});
    engine_->Frame(0.02f);
    EXPECT_NEAR(enemy->GetNode().LocalPosition().x, 10, 0.1);
    EXPECT_NEAR(friendOne->GetNode().LocalPosition().x, -4, 0.3);
    EXPECT_GT(friendOne->currentMoveSpeed, 9);
    EXPECT_LT(dead->GetNode().LocalPosition().x, -4.4);
}

TEST_F(OtherCharacterTest, TheGroundDriftsWithThePlayersSpeed) {
    OtherCharacter* enemy = Spawn(Prop(1));
    Frames(1);
    // Both the target speed and the present speed are cleared, since with only one at zero the
    // fighter would still walk for a while. What is left is the ground: speed 10 x 0.15 is 1.5
    // units in a second.
    enemy->aimMoveSpeed = 0;
    enemy->currentMoveSpeed = 0;
    model->CurrentMoveSpeed.SetValue(10);
    const float x = enemy->GetNode().LocalPosition().x;
    Seconds(1);
    EXPECT_NEAR(enemy->GetNode().LocalPosition().x, x - 10 * 0.15f, 0.05f);
}

TEST_F(OtherCharacterTest, WalksTowardsThePlayerAtItsOwnPace) {
    OtherCharacter* enemy = Spawn(Prop(1));
    const float x = enemy->GetNode().LocalPosition().x;
    Seconds(2);
    // Speeds up at 5 per second to 2 (0.4 s), then walks: about 2 x 2 - 0.4 units.
    EXPECT_NEAR(enemy->currentMoveSpeed, 2, 0.11);
    EXPECT_NEAR(x - enemy->GetNode().LocalPosition().x, 3.6, 0.15);
    EXPECT_TRUE(enemy->WalkingAnimation().IsPlaying());
    // With the player dead enemies slow to a stop, and with the player reborn they set off again.
    // At 5 per second either change takes 0.4 s, so one second is ample.
    Tarnwick::Interface().SendEvent(PlayerDie{});
    Seconds(1);
    EXPECT_NEAR(enemy->currentMoveSpeed, 0, 0.11);
    Tarnwick::Interface().SendEvent(PlayerReborn{});
    Seconds(1);
    EXPECT_NEAR(enemy->currentMoveSpeed, 2, 0.11);
}

TEST_F(OtherCharacterTest, RangedEnemyFiresByItsWeaponsRhythm) {
    Player* player = MakePlayer();
    // Out of reach of nothing: the player's own attacks must not kill it while it is watched.
    OtherCharacter* archer = Spawn(Prop(3, 1e9f, 12));
    Frames(1);
    ASSERT_TRUE(archer->isRange);
    const double start = Now();
    std::vector<double> aimZeroAt;
    const int steps = 250;  // 5 s
    for (int i = 0; i < steps; ++i) {
        archer->Attack(BodyOf(*player));
        engine_->Frame(0.02f);
        // Notes each frame in which the archer wants to stand still; the checks below read its
        // rhythm from these times.
        if (archer->aimMoveSpeed == 0) aimZeroAt.push_back(Now() - start);
    }
    // Shots at 0, 2 and 4 s fit into the five seconds.
    ASSERT_EQ(skills->casts.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(skills->casts[i].skillID, 1002);
        EXPECT_FLOAT_EQ(skills->casts[i].damage, 12);
        EXPECT_EQ(skills->casts[i].caster, archer);
        EXPECT_NEAR(skills->casts[i].time - start, 2.0 * static_cast<double>(i), 0.1);
    }
    // It stands from the end of its swing (0.4 s) until it may shoot again (2 s).
    ASSERT_FALSE(aimZeroAt.empty());
    EXPECT_NEAR(aimZeroAt.front(), 0.4, 0.06);
    // The window is 0.06 s wide and holds three steps of 0.02 s, so a count of three means it
    // stood through all of it.
    EXPECT_EQ(std::count_if(aimZeroAt.begin(), aimZeroAt.end(), [](double t) { return t > 1.9 && t < 1.96; }),
              3);
    // Between a shot and the end of its swing it walks again.
    EXPECT_EQ(std::count_if(aimZeroAt.begin(), aimZeroAt.end(), [](double t) { return t > 2.1 && t < 2.35; }),
              0);

    // A zero attack-speed rate from bad data still lets it shoot again.
    archer->charactorProp._attackSpeedRate = 0;
    skills->casts.clear();
    KeepInRange(*archer, *player, 2);
    EXPECT_EQ(skills->casts.size(), 1u);
    KeepInRange(*archer, *player, 200);
    EXPECT_EQ(skills->casts.size(), 2u);
}

TEST_F(OtherCharacterTest, MeleeHitsEveryHalfSecondAndCompanionsPoison) {
    OtherCharacter* enemy = Spawn(Prop(1, 10000));
    OtherCharacter* friendOne = SpawnCompanion(17, 10000, 15);
    Frames(1);
    // Stops just short of 2 s, so the hits fall at 0, 0.5, 1 and 1.5 s and a fifth does not count.
    // Each hit does 15 and adds one poison stack.
    KeepInRange(*friendOne, *enemy, 1.99);
    EXPECT_FLOAT_EQ(damage->DamageFor_enemy().Get("普通攻击"), 4 * 15);
    EXPECT_EQ(enemy->posionCount, 4);
    // Nobody attacks a dead fighter, and a dead fighter attacks nobody.
    enemy->Damaged1(1e6f, DamageType::normal, false);
    KeepInRange(*friendOne, *enemy, 1);
    KeepInRange(*enemy, *friendOne, 1);
    EXPECT_FLOAT_EQ(damage->DamageFor_enemy().Get("普通攻击"), 4 * 15);
}

TEST_F(OtherCharacterTest, KnockBackPushesAwayFromThePlayerSide) {
    OtherCharacter* enemy = Spawn(Prop(1));
    OtherCharacter* friendOne = SpawnCompanion();
    OtherCharacter* weightless = Spawn(Prop(1));
    // Knock-back depends on weight, and a weight of 0 must not produce an infinite speed. The
    // fighter still has to fly faster than one of ordinary weight.
    weightless->weight = 0;
    Frames(2);
    enemy->GetHitted(300);
    friendOne->GetHitted(300);
    weightless->GetHitted(300);
    engine_->Frame(0.02f);
    // Enemies are pushed to the right and companions to the left, each away from the opposing
    // side.
    EXPECT_GT(Velocity(*enemy).x, 0.5f);
    EXPECT_LT(Velocity(*friendOne).x, -0.5f);
    EXPECT_TRUE(std::isfinite(Velocity(*weightless).x));
    EXPECT_GT(Velocity(*weightless).x, Velocity(*enemy).x);
}

TEST_F(OtherCharacterTest, AnEnemyDiesExactlyOnce) {
    auto* enemies = Tarnwick::Interface().GetSystem<IEnemySystem>();
    enemies->EnemyCount.SetValue(3);
    Sent<EnemyDieEvent> deaths;
    Sent<EnemyBeDamaged> damaged;
    OtherCharacter* e = Spawn(Prop(1, 30));
    Frames(1);
    // Halves each hit of 40 to 20, so 30 hit points drop to 10 and the second hit kills.
    e->damageDesRate = 50;
    damage->Damage(nullptr, e, 40, DamageType::normal, "x");
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_FLOAT_EQ(damaged.last().damage, 20);
    EXPECT_TRUE(e->isAlive);
    damage->Damage(nullptr, e, 40, DamageType::normal, "x");
    EXPECT_FALSE(e->isAlive);
    // Further hits and a direct call to Die must change nothing: a second death event or a second
    // step down of EnemyCount would count one enemy twice.
    for (int i = 0; i < 3; ++i) damage->Damage(nullptr, e, 40, DamageType::normal, "x");
    e->Die();
    EXPECT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths.last().me, e);
    EXPECT_EQ(damaged.size(), 2u);
    EXPECT_EQ(enemies->EnemyCount.Value(), 2);
    EXPECT_EQ(e->HPBar->Value(), 0);
    EXPECT_TRUE(e->HPBar->GetNode().ActiveSelf());
}

TEST_F(OtherCharacterTest, CompanionsBeyondSummonCountAreDismissedOldestFirst) {
    Sent<SummonDieEvent> gone;
    // Room for two, so the third spawn dismisses the first companion with a single event.
    model->SummonCount.SetValue(2);
    OtherCharacter* first = SpawnCompanion();
    OtherCharacter* second = SpawnCompanion();
    EXPECT_TRUE(first->isAlive);
    OtherCharacter* third = SpawnCompanion();
    EXPECT_FALSE(first->isAlive);
    EXPECT_TRUE(second->isAlive);
    EXPECT_TRUE(third->isAlive);
    EXPECT_EQ(gone.size(), 1u);
    // The newest stands at the front of the list. Distances follow that order: 1 for the newest
    // and 1.5 for the one before it.
    EXPECT_EQ(model->Survent_Normal, (CharacterList{third, second}));
    EXPECT_FLOAT_EQ(second->distanceToPlayer, 1.5f);
    EXPECT_FLOAT_EQ(third->distanceToPlayer, 1);
    // A companion that dies in battle stays in the list.
    second->Damaged1(1e6f, DamageType::normal, false);
    EXPECT_EQ(model->Survent_Normal.size(), 2u);
}

TEST_F(OtherCharacterTest, CompanionsKeepTheirPlaceInFrontOfThePlayer) {
    // Speed 10 moves the ground by 1.5 units per second, so a companion that did not walk would be
    // carried 9 units back in the six seconds.
    model->CurrentMoveSpeed.SetValue(10);  // the player walks: the ground drifts back
    OtherCharacter* c = SpawnCompanion();
    Seconds(6);
    EXPECT_GT(c->GetNode().LocalPosition().x, 0.4f);
    EXPECT_LT(c->GetNode().LocalPosition().x, 1.6f);
}

TEST_F(OtherCharacterTest, SnakeUpgradeMakesCompanionsRanged) {
    OtherCharacter* c = SpawnCompanion();
    OtherCharacter* e = Spawn(Prop(1));
    Tarnwick::Interface().SendEvent(SnakeUpgrade{});
    EXPECT_TRUE(c->isRange);
    EXPECT_EQ(c->rangeSkill, 2008);
    auto* box = c->GetNode().Find("Body/AttackArea")->GetComponent<engine::BoxCollider2D>();
    EXPECT_EQ(box->Size(), (engine::Vec2{5, 0.9f}));
    // The offset is half the width of 5, so the area starts at the fighter and reaches forward
    // only.
    EXPECT_EQ(box->Offset(), (engine::Vec2{2.5f, 0}));
    EXPECT_FALSE(e->isRange);
}

TEST_F(OtherCharacterTest, BossCastsItsSkillOnceFromLevelSixUnlessSilenced) {
    auto* levels = Tarnwick::Interface().GetSystem<ILevelSystem>();
    struct Case {
        int look;
        int level;
        bool silenced;
        std::size_t casts;
        float damage;
    };
    // The first two rows differ in where the damage comes from, the last two each break one
    // condition: level below 6, or silence.
    const Case cases[] = {
        {2, 6, false, 1, 50},  // the row's power
        {1, 6, false, 1, 33},  // power -1: its own attack
        {2, 5, false, 0, 0},
        {2, 6, true, 0, 0},
    };
    for (const Case& c : cases) {
        Sent<SendSkillEvent> sent;
        levels->Level.SetValue(c.level);
        OtherCharacter* boss = Spawn(Prop(c.look, 100, 33), CharacterType::enemy, EnemyType::Boss);
        Frames(1);
        if (c.silenced) boss->GetBuff(BuffType::Silence, 0);
        boss->Damaged1(40, DamageType::normal, false);  // 60 % left: above the 50 % line
        EXPECT_EQ(sent.size(), 0u);
        // From 60 to 45 % this hit crosses the line, and the next, down to 30 %, stays below it.
        // The skill must be sent for the crossing only and not again.
        boss->Damaged1(15, DamageType::normal, false);
        boss->Damaged1(15, DamageType::normal, false);
        ASSERT_EQ(sent.size(), c.casts) << c.look << " " << c.level;
        if (c.casts) {
            EXPECT_EQ(sent.last().skillID, c.look == 2 ? 1001 : 1000);
            EXPECT_EQ(sent.last().skillLevel, 1);
            EXPECT_FLOAT_EQ(sent.last().damage, c.damage);
            EXPECT_EQ(sent.last().whichCharacter, WhichCamp::enemy);
            EXPECT_EQ(sent.last().character, boss);
        }
        Pool().Return(boss->GetNode());
    }
    // A normal enemy never casts.
    Sent<SendSkillEvent> sent;
    // The level is still 6 from the last case and nothing silences this fighter, so its rank is
    // the only reason left for not casting.
    OtherCharacter* e = Spawn(Prop(2, 100));
    e->Damaged1(90, DamageType::normal, false);
    EXPECT_EQ(sent.size(), 0u);
}

TEST_F(OtherCharacterTest, HealingIsCappedAndGameResetReturnsEveryone) {
    OtherCharacter* e = Spawn(Prop(1, 100));
    OtherCharacter* c = SpawnCompanion();
    Frames(1);
    e->Damaged1(30, DamageType::normal, false);
    e->RestoreHP(50);
    EXPECT_FLOAT_EQ(e->currentHP.Value(), 100);
    // 70 + 50 would be 120, so hit points stop at 100, but the floating number shows the full
    // amount asked for.
    EXPECT_EQ(LastFloated(Emitter(*e, "FloatText/Heal")), "+50");
    // The reset hands both sides back to the pool. The nodes are not destroyed by this, so the
    // pointers can still be used for the checks below.
    Tarnwick::Interface().SendEvent(GameResetEvent{});
    EXPECT_FALSE(Pool().IsTaken(e->GetNode()));
    EXPECT_FALSE(Pool().IsTaken(c->GetNode()));
    EXPECT_FALSE(e->HPBar->GetNode().ActiveSelf());
}

}  // namespace
}  // namespace tarnwick::testing
