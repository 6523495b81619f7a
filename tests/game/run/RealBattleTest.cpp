#include <gtest/gtest.h>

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
    Frames(60 * 30);
    EXPECT_GT(enemyDeaths, 0) << "the player's fighter never killed anyone";
    EXPECT_LT(Model()->currentHP.Value(), startHP) << "no enemy ever hurt the player";
}

}  // namespace
}  // namespace tarnwick
