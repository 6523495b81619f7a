#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "game/combat/Player.h"
#include "game/frame/GameBoot.h"
#include "game/frame/RunEvents.h"
#include "game/run/RunTestFixture.h"

namespace tarnwick {
namespace {

using testing::RunTest;

// The container lives for the process and the scene does not: nothing it keeps may outlive the
// scene objects it points at.
class SceneLifetimeTest : public RunTest {
  protected:
    void PlayAlong() {
        InstallSpawnSpy()->succeed = false;
        ActAsInterfaceRoot();
    }
    // Starts a run and waits for its first battle, which the run flow reaches through delayed tasks.
    void StartAndReachABattle() {
        auto battles = Record<BattleStartEvent>();
        Process()->StartOneGame(false);
        EXPECT_TRUE(Model()->InGame.Value());
        const std::size_t atStart = battles->size();
        EXPECT_TRUE(FramesUntil([&] { return battles->size() > atStart; }, 240));
        LeaveFromEndPanel();
    }
};

TEST_F(SceneLifetimeTest, ARunStartsAfterThePlayersFighterWasDestroyed) {
    BootRun();
    PlayAlong();
    ASSERT_TRUE(Model()->Player);
    Model()->Player->GetNode().Destroy();
    Frames(1);
    EXPECT_FALSE(Model()->Player);
    StartAndReachABattle();
}

TEST_F(SceneLifetimeTest, ASceneTornDownAndBuiltAgainStartsARunCleanly) {
    BootRun();
    PlayAlong();
    StartAndReachABattle();

    // A fresh scene under the same container, as returning to a new scene does.
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>();
    engine_->Assets().SetSynchronous(true);
    BootGame(*engine_, BootOptions{(DataDir() / "content").string(), DataDir().string(), 1});
    Frames(2);
    ASSERT_TRUE(Model()->Player);
    EXPECT_EQ(Model()->Player->GetNode().GetEngine(), engine_.get());
    StartAndReachABattle();
    EXPECT_FLOAT_EQ(Model()->currentHP.Value(), Model()->HP());
}

}  // namespace
}  // namespace tarnwick
