#include <gtest/gtest.h>

#include <algorithm>

#include "game/combat/Character.h"
#include "game/combat/Player.h"
#include "game/frame/CombatEvents.h"
#include "game/player/IPlayerModel.h"
#include "game/run/RunTestFixture.h"

namespace tarnwick {
namespace {

// A battle of the shipped scene with nobody's help: the player's fighter and the enemies must
// find each other through their attack areas and trade blows.
class RealBattleTest : public testing::RunTest {};

TEST_F(RealBattleTest, ThePlayerAndTheEnemiesTradeBlowsOnTheirOwn) {
    BootRun();
    ActAsInterfaceRoot();
    int enemyDeaths = 0;
    C().RegisterEvent<EnemyDieEvent>([&](EnemyDieEvent) { ++enemyDeaths; });
    Process()->StartOneGame(false);
    const float startHP = Model()->currentHP.Value();
    // The starting gear heals on hits given and taken, so the lowest point is what shows the blows.
    float lowest = startHP;
    auto watch = Model()->currentHP.Register([&](const float& hp) { lowest = std::min(lowest, hp); });
    Frames(60 * 30);
    watch.UnRegister();
    EXPECT_GT(enemyDeaths, 0) << "the player's fighter never killed anyone";
    EXPECT_LT(lowest, startHP) << "no enemy ever hurt the player";
}

}  // namespace
}  // namespace tarnwick
