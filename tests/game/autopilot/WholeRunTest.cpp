// Whole runs of every game type on the shipped content, played through the panels' buttons by the
// greedy autopilot: every step kind the content holds gets its panel answered, and each run comes
// to its victory or defeat panel and back home.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "game/autopilot/Autopilot.h"
#include "game/data/IDataModel.h"
#include "support/GameTestFixture.h"

namespace tarnwick::testing {
namespace {

class WholeRunTest : public GameTest, public ::testing::WithParamInterface<int> {
  protected:
    // One seeded run from a first launch (no profile, no run save); its lines.
    std::vector<std::string> PlayFromFirstLaunch(Autopilot*& kept) {
        for (const char* f : {"PlayerSave", "SaveDataInGame", "WillGetDataInGame"})
            std::filesystem::remove(DataDir() / f);
        Tarnwick::DestroyForTests();
        engine_.reset();
        engine_ = std::make_unique<engine::Engine>();
        Boot();
        EXPECT_TRUE(FramesUntil([&] { return Tarnwick::Interface().GetModel<IDataModel>()->Loaded(); }));
        AutopilotOptions o;
        o.gameType = GetParam();
        o.difficulty = 0;
        o.seed = 11;
        std::vector<std::string> lines;
        pilot_ = std::make_unique<Autopilot>(o, [&lines](const std::string& l) { lines.push_back(l); });
        // Four hours of game time at most; the watchdog fails a run long before.
        for (int i = 0; i < 60 * 60 * 60 * 4 && !pilot_->Finished(); ++i) {
            Frames(1);
            pilot_->After(Scene());
        }
        kept = pilot_.get();
        return lines;
    }
    std::unique_ptr<Autopilot> pilot_;
};

TEST_P(WholeRunTest, EndsAtItsEndPanelWithNoStepWaitingForeverAndReplaysFromItsSeed) {
    Autopilot* pilot = nullptr;
    const auto lines = PlayFromFirstLaunch(pilot);
    auto tail = [&] {
        std::string s;
        for (std::size_t i = lines.size() > 12 ? lines.size() - 12 : 0; i < lines.size(); ++i) s += lines[i] + "\n";
        return s;
    };
    ASSERT_TRUE(pilot->Finished()) << tail();
    ASSERT_FALSE(pilot->Failed()) << tail();
    ASSERT_EQ(pilot->Summaries().size(), 1u) << tail();
    const AutopilotSummary& s = pilot->Summaries().front();
    EXPECT_EQ(s.gameType, GetParam());
    EXPECT_GE(s.steps, 1);
    // The same seed from the same first launch: the same run, line for line.
    const auto again = PlayFromFirstLaunch(pilot);
    EXPECT_EQ(again, lines);
}

INSTANTIATE_TEST_SUITE_P(EachGameType, WholeRunTest, ::testing::Values(0, 1, 2));

// The shipped content's two ends: the first difficulty is won, the last one lost.
class WonAndLostTest : public GameTest, public ::testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(WonAndLostTest, ThroughTheInterface) {
    Boot();
    ASSERT_TRUE(FramesUntil([&] { return Tarnwick::Interface().GetModel<IDataModel>()->Loaded(); }));
    AutopilotOptions o;
    o.difficulty = GetParam().first;
    o.seed = 3;
    Autopilot pilot(o, {});
    for (int i = 0; i < 60 * 60 * 60 * 4 && !pilot.Finished(); ++i) {
        Frames(1);
        pilot.After(Scene());
    }
    ASSERT_TRUE(pilot.Finished());
    ASSERT_FALSE(pilot.Failed());
    ASSERT_EQ(pilot.Summaries().size(), 1u);
    EXPECT_EQ(pilot.Summaries().front().difficulty, GetParam().first);
    EXPECT_EQ(pilot.Summaries().front().won, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Ends, WonAndLostTest,
                         ::testing::Values(std::pair{0, true}, std::pair{50, false}));

}  // namespace
}  // namespace tarnwick::testing
