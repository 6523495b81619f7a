/*
 * Checks the automatic start of a run from command-line options, which chooses game type and
 * difficulty and then presses start or continue in the booted scene. What was pressed is read from
 * the recorded GameStartEvent, and what was refused from the text of Report. Saved files must be
 * in place before the boot or relaunch that reads them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/frame/RunEvents.h"
#include "game/player/IPlayerSaveModel.h"
#include "game/run/IHardLevelSystem.h"
#include "game/run/RunCommandLine.h"
#include "game/run/RunTestFixture.h"

namespace tarnwick {
namespace {

using testing::RunTest;

class CommandLineTest : public RunTest {
  protected:
    // Runs one frame before each call of After, so the scene has moved on when the autostart looks
    // at it. It stops at the first press, and false means the frame limit came first.
    bool Drive(RunAutostart& a, int frames = 10) {
        for (int i = 0; i < frames && !a.Pressed(); ++i) {
            Frames(1);
            a.After(Scene());
        }
        return a.Pressed();
    }
};

TEST_F(CommandLineTest, StartRunPicksTheGameTypeAndAnUnlockedDifficultyThenPressesStart) {
    // Normal level 30 opens the hard mode's card.
    std::filesystem::create_directories(DataDir());
    std::ofstream(DataDir() / "PlayerSave") << R"({"UnlockHardLevel_Normal": 30, "UnlockHardLevel_Hard": 1})";
    BootRun();
    auto* profile = C().GetModel<IPlayerSaveModel>();
    auto starts = Record<GameStartEvent>();
    // Type 1 is open, but just difficulty 1 of it is unlocked, so the 5 asked for falls back to 1
    // and the report says so.
    RunAutostart a({.startRun = true, .gameType = 1, .difficulty = 5});
    ASSERT_TRUE(Drive(a));
    ASSERT_EQ(starts->size(), 1u);
    EXPECT_EQ(starts->front().gameType, 1);
    EXPECT_FALSE(starts->front().isContinue);
    EXPECT_EQ(C().GetSystem<IHardLevelSystem>()->HardLevel(), 1);  // 5 is not unlocked
    EXPECT_EQ(profile->playerSave_OutGame.HardLevel_Hard, 1);
    EXPECT_NE(a.Report().find("not unlocked"), std::string::npos);
    EXPECT_TRUE(Model()->InGame.Value());
}

TEST_F(CommandLineTest, StartRunCannotPickALockedGameType) {
    BootRun();
    auto starts = Record<GameStartEvent>();
    RunAutostart a({.startRun = true, .gameType = 2});
    ASSERT_TRUE(Drive(a));
    ASSERT_EQ(starts->size(), 1u);
    // A locked type does not stop the start: the run begins with type 0 instead.
    EXPECT_EQ(starts->front().gameType, 0);
    EXPECT_NE(a.Report().find("game type 2 is locked"), std::string::npos) << a.Report();
}

TEST_F(CommandLineTest, ContinuePressesContinueOnlyWithARunToContinue) {
    BootRun();
    auto starts = Record<GameStartEvent>();
    RunAutostart none({.continueRun = true});
    // With no saved run nothing is pressed at all, and it does not fall back to a new run.
    EXPECT_FALSE(Drive(none));
    EXPECT_TRUE(starts->empty());
    EXPECT_NE(none.Report().find("no saved run"), std::string::npos);

    PlayerSave_inGame r;
    r.hasInGameFile = true;
    r.GameType_inGame = 2;
    r.Level_inGame = 2;
    ASSERT_TRUE(C().GetModel<IPlayerSaveModel>()->SaveData("SaveDataInGame", r));
    Relaunch();
    // Recording starts anew after the relaunch, so the list holds the events of the new launch
    // alone.
    starts = Record<GameStartEvent>();
    RunAutostart again({.continueRun = true});
    ASSERT_TRUE(Drive(again));
    ASSERT_EQ(starts->size(), 1u);
    EXPECT_TRUE(starts->front().isContinue);
    EXPECT_EQ(starts->front().gameType, 2);
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(DescribeRun(), "第 2 关，第 0 步 (level 2, next step 0)");
}

}  // namespace
}  // namespace tarnwick
