#include <map>

#include "CombatFixture.h"
#include "engine/core/Random.h"

namespace tarnwick::testing {
namespace {

// The player and three enemies on the ground, with physics, triggers and the frame loop doing all
// of it: the enemies walk in, fight, die, and go back to the pool 15 s after dying.
TEST_F(CombatTest, ThreeEnemiesWalkInFightDieAndReturnToThePool) {
    engine::Random::Instance().Seed(11);
    Sent<PlayerAttackHitEvent> playerHits;
    Sent<PlayerAttackedEvent> enemyHits;
    Sent<EnemyDieEvent> deaths;
    Player* player = MakePlayer();
    model->inBattle = true;
    model->currentHP.SetValue(model->HP());

    std::vector<OtherCharacter*> enemies;
    std::map<Character*, double> diedAt;
    for (int i = 0; i < 3; ++i) {
        enemies.push_back(Spawn(Prop(1, 60, 5)));
        Seconds(1);
    }
    const bool allDead = FramesUntil(
        [&] {
            for (const auto& d : deaths.got) diedAt.try_emplace(d.me, Now());
            return deaths.size() == 3;
        },
        60 * 30);
    ASSERT_TRUE(allDead) << deaths.size() << " of 3 enemies died";
    for (const auto& d : deaths.got) diedAt.try_emplace(d.me, Now());
    EXPECT_TRUE(player->isAlive);
    EXPECT_GE(playerHits.size(), 9u);  // 60 hit points, 20 a hit
    EXPECT_GT(enemyHits.size(), 0u);

    // Every hit is in the totals with its raw amount.
    EXPECT_FLOAT_EQ(damage->DamageFor_enemy().Get("普通攻击"), 20.f * static_cast<float>(playerHits.size()));
    EXPECT_FLOAT_EQ(damage->DamageFor_player().Get("怪1"), 5.f * static_cast<float>(enemyHits.size()));
    EXPECT_LT(model->currentHP.Value(), model->HP());

    for (OtherCharacter* e : enemies) {
        ASSERT_TRUE(diedAt.count(e));
        EXPECT_EQ(e->GetNode().Layer(), 15);
    }
    // Each goes back to the pool 15 s after its death, not before.
    const double lastDeath = std::max({diedAt[enemies[0]], diedAt[enemies[1]], diedAt[enemies[2]]});
    FramesUntil([&] { return Now() >= lastDeath + 14.8; }, 60 * 20);
    for (OtherCharacter* e : enemies) {
        const bool due = Now() >= diedAt[e] + 15.05;
        EXPECT_EQ(Pool().IsTaken(e->GetNode()), !due);
    }
    Seconds(0.4);
    for (OtherCharacter* e : enemies) EXPECT_FALSE(Pool().IsTaken(e->GetNode()));
}

}  // namespace
}  // namespace tarnwick::testing
