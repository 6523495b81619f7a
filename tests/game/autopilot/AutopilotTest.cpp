// The autopilot plays through the interface only; what it prints must replay from its seed.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "game/autopilot/Autopilot.h"
#include "game/player/IPlayerSaveModel.h"
#include "game/run/RunTestFixture.h"

namespace tarnwick::testing {
namespace {

// Fixture for tests that watch the autopilot play. Play alternates one engine frame with one call
// of After, so the pilot acts on the scene between frames. PlayBatch wraps that loop and collects
// what the pilot prints.
class AutopilotTest : public RunTest {
  protected:
    // Plays until the autopilot is done; false when it was still going after maxFrames.
    bool Play(Autopilot& pilot, int maxFrames = 60 * 60 * 60) {
        // The default cap is 60 * 60 * 60 = 216000 frames, one hour of play at 60 frames a second.
        // Finished is tested before each frame, so a pilot that is done gets no further frame.
        for (int i = 0; i < maxFrames && !pilot.Finished(); ++i) {
            Frames(1);
            pilot.After(Scene());
        }
        // Asks the pilot again instead of looking at the frame count, so a pilot that finishes on
        // the very last frame allowed still counts as done.
        return pilot.Finished();
    }
    std::vector<std::string> PlayBatch(const AutopilotOptions& o) {
        std::vector<std::string> lines;
        Autopilot pilot(o, [&](const std::string& l) { lines.push_back(l); });
        // The lambda joins the printed lines only when the expectation fails, because gtest
        // evaluates the streamed message on failure alone.
        EXPECT_TRUE(Play(pilot)) << [&] { std::string s; for (auto& l : lines) s += l + "\n"; return s; }();
        // EXPECT is used because ASSERT needs a function returning void. The lines come back even
        // after a failure, so callers check that they hold something before they use front() or
        // back().
        EXPECT_FALSE(pilot.Failed()) << (lines.empty() ? "" : lines.back());
        return lines;
    }
    // As a first start of the game: no profile, no run save.
    void Forget() {
        // remove returns false for a file that is not there, so this also works when no save was
        // written. The files must be gone before the relaunch, or the game would find them again.
        for (const char* f : {"PlayerSave", "SaveDataInGame", "WillGetDataInGame"})
            std::filesystem::remove(DataDir() / f);
        Relaunch();
    }
};

// Three levels with five steps in all: [1, 2], [2, 1] and [1]. Each number in EventList is the
// kind of one step, played in order; kind 1 is printed as "battle".
const char* kShortRuns = R"([{"ID": 1, "Level": "第1关", "Name": "测试", "Grade": [1, 3], "Type": [0], "Type_Special": [8], "Count": 2, "CountMAX_Special": 0, "Count_Elite": 0, "Count_Boss": 0, "EventList": [1, 2]},
{"ID": 2, "Level": "第2关", "Name": "测试", "Grade": [1, 3], "Type": [0], "Type_Special": [8], "Count": 2, "CountMAX_Special": 0, "Count_Elite": 0, "Count_Boss": 0, "EventList": [2, 1]},
{"ID": 3, "Level": "第3关", "Name": "测试", "Grade": [1, 3], "Type": [0], "Type_Special": [8], "Count": 1, "CountMAX_Special": 0, "Count_Elite": 0, "Count_Boss": 0, "EventList": [1]}])";

TEST_F(AutopilotTest, TheSameSeedPrintsTheSameLinesAndRunsOfABatchDiffer) {
    BootRun({{"LevelData", kShortRuns}});
    AutopilotOptions o;
    o.runs = 3;
    o.seed = 42;
    const auto first = PlayBatch(o);
    Forget();
    // The second batch needs the same starting state as the first, not only the same seed; that is
    // why Forget runs in between.
    const auto again = PlayBatch(o);
    EXPECT_EQ(first, again);

    std::vector<std::string> summaries;
    for (const auto& l : first)
        if (l.find(" won |") != std::string::npos || l.find(" lost |") != std::string::npos) summaries.push_back(l);
    // Must stop the test on a mismatch, since the checks below index summaries 0 to 2 and read
    // first.front().
    ASSERT_EQ(summaries.size(), 3u);
    EXPECT_NE(summaries[0].find("run 0 "), std::string::npos);
    // Each run has a seed of its own.
    auto seedOf = [](const std::string& l) { return l.substr(l.find("seed "), l.find(" | game") - l.find("seed ")); };
    // seedOf keeps only the text from "seed " up to " | game", so a difference here lies in the
    // seed and not in the outcome of the runs.
    EXPECT_NE(seedOf(summaries[0]), seedOf(summaries[1]));
    EXPECT_NE(seedOf(summaries[1]), seedOf(summaries[2]));
    // Steps are told as they end: level, index, kind, HP and gold.
    EXPECT_NE(first.front().find("run 0 level 1 step 0 battle: "), std::string::npos) << first.front();
    EXPECT_NE(first.front().find("| HP "), std::string::npos);
}

TEST_F(AutopilotTest, JsonLinesCarryTheirTypeAndTheResult) {
    BootRun({{"LevelData", kShortRuns}});
    AutopilotOptions o;
    o.seed = 5;
    o.json = true;
    const auto lines = PlayBatch(o);
    ASSERT_FALSE(lines.empty());
    int steps = 0, summaries = 0;
    for (const auto& l : lines) {
        // parse throws on text that is not JSON, so a single plain line among the output fails the
        // test.
        const auto j = nlohmann::json::parse(l);
        if (j["type"] == "step") {
            ++steps;
            EXPECT_TRUE(j.contains("kind") && j.contains("hp") && j.contains("gold") && j.contains("chosen"));
        } else if (j["type"] == "summary") {
            ++summaries;
            EXPECT_TRUE(j["result"] == "won" || j["result"] == "lost");
            EXPECT_TRUE(j["skills"].is_array());
        }
    }
    // o.runs keeps its default here, and one run gives one summary.
    EXPECT_EQ(summaries, 1);
    EXPECT_GT(steps, 0);
}

// The end of a run empties the item bar; the summary still tells the items the run held.
TEST_F(AutopilotTest, TheSummaryKeepsTheItemsTakenBeforeTheRunEnded) {
    BootRun({{"LevelData",
              R"([{"ID": 1, "Level": "第1关", "Name": "测试", "Grade": [1, 2], "Type": [0], "Type_Special": [8], "Count": 1, "CountMAX_Special": 0, "Count_Elite": 0, "Count_Boss": 0, "EventList": [3, 1]},
{"ID": 2, "Level": "第2关", "Name": "测试", "Grade": [1, 2], "Type": [0], "Type_Special": [8], "Count": 1, "CountMAX_Special": 0, "Count_Elite": 0, "Count_Boss": 0, "EventList": [1]},
{"ID": 3, "Level": "第3关", "Name": "测试", "Grade": [1, 2], "Type": [0], "Type_Special": [8], "Count": 1, "CountMAX_Special": 0, "Count_Elite": 0, "Count_Boss": 0, "EventList": [1]}])"}});
    AutopilotOptions o;
    o.seed = 9;
    o.json = true;
    int itemSteps = 0;
    nlohmann::json summary;
    for (const auto& l : PlayBatch(o)) {
        const auto j = nlohmann::json::parse(l);
        // The type is tested first on purpose: j is const, and operator[] on a const json object
        // requires the key to exist, so "kind" may only be read on a line known to be a step.
        if (j["type"] == "step" && j["kind"] == "elite-item") ++itemSteps;
        if (j["type"] == "summary") summary = j;
    }
    ASSERT_EQ(itemSteps, 1);
    // summary starts as a null value and becomes an object only when a summary line was found.
    ASSERT_TRUE(summary.is_object());
    ASSERT_TRUE(summary["items"].is_array());
    EXPECT_EQ(summary["items"].size(), 1u) << summary.dump();
}

TEST_F(AutopilotTest, ARunThatStopsAdvancingIsAFailureNamingTheStep) {
    // Kind 99 is no step a panel answers: the run waits there.
    BootRun({{"LevelData", LevelTable({{.id = 1, .events = "[1, 99, 1]"}})}});
    AutopilotOptions o;
    o.watchdogSeconds = 60;
    std::vector<std::string> lines;
    Autopilot pilot(o, [&](const std::string& l) { lines.push_back(l); });
    // The limit is 60 * 60 * 5 = 18000 frames, five minutes, so the 60 s watchdog ends the run
    // well before Play gives up. A failed pilot counts as finished too, hence the separate check
    // of Failed.
    ASSERT_TRUE(Play(pilot, 60 * 60 * 5));
    EXPECT_TRUE(pilot.Failed());
    ASSERT_FALSE(lines.empty());
    // Steps count from 0, so step 1 is the 99 in [1, 99, 1].
    EXPECT_NE(lines.back().find("no step for 60 s of game time (level 1, step 1"), std::string::npos) << lines.back();
}

TEST_F(AutopilotTest, AWantedGameTypeAndDifficultyAreUnlockedInTheProfileAsAPlayerGotThere) {
    BootRun({{"LevelData", kShortRuns}});
    AutopilotOptions o;
    o.gameType = 2;
    o.difficulty = 7;
    std::vector<std::string> lines;
    Autopilot pilot(o, [&](const std::string& l) { lines.push_back(l); });
    Frames(1);
    // One frame and one call of After are enough for the unlocks; no run has to be played to its
    // end.
    pilot.After(Scene());
    const auto& p = C().GetModel<IPlayerSaveModel>()->playerSave_OutGame;
    // Asking for type 2 at difficulty 7 must lift the other two counters to at least 30 and the
    // DLC1 one to at least 7. These are lower bounds, so a higher value passes.
    EXPECT_GE(p.UnlockHardLevel_Normal, 30);
    EXPECT_GE(p.UnlockHardLevel_Hard, 30);
    EXPECT_GE(p.UnlockHardLevel_DLC1, 7);
    // Written, not only held: a relaunch finds them.
    Relaunch();
    // The model is fetched anew because p refers to the one from before the relaunch.
    EXPECT_GE(C().GetModel<IPlayerSaveModel>()->playerSave_OutGame.UnlockHardLevel_DLC1, 7);
}

TEST(AutopilotSeeds, RunSeedsDependOnTheBatchSeedAndTheRun) {
    EXPECT_EQ(AutopilotRunSeed(1, 0), AutopilotRunSeed(1, 0));
    EXPECT_NE(AutopilotRunSeed(1, 0), AutopilotRunSeed(1, 1));
    EXPECT_NE(AutopilotRunSeed(1, 0), AutopilotRunSeed(2, 0));
    // An unknown strategy name gives a null pointer instead of some default, so callers have to
    // test the result.
    EXPECT_EQ(MakeAutoStrategy("lazy", 1), nullptr);
}

}  // namespace
}  // namespace tarnwick::testing
