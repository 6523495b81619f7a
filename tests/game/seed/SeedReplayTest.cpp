// A whole run through the autopilot replays line for line from its seed, which is the run's own
// seed as the seed system tells it; another seed plays another run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/autopilot/Autopilot.h"
#include "game/run/IRunSeedSystem.h"
#include "game/run/RunTestFixture.h"

namespace tarnwick::testing {
namespace {

// Small counts keep three levels short enough to play through several times, while two grades and
// a special kind leave something for the seed to decide.
const char* kShortRun = R"([{"ID": 1, "Level": "第1关", "Name": "测试", "Grade": [1, 3], "Type": [0], "Type_Special": [8], "Count": 2, "CountMAX_Special": 1, "Count_Elite": 0, "Count_Boss": 0, "EventList": [1, 2, 10]},
{"ID": 2, "Level": "第2关", "Name": "测试", "Grade": [1, 3], "Type": [0], "Type_Special": [8], "Count": 2, "CountMAX_Special": 1, "Count_Elite": 0, "Count_Boss": 0, "EventList": [2, 1]},
{"ID": 3, "Level": "第3关", "Name": "测试", "Grade": [1, 3], "Type": [0], "Type_Special": [8], "Count": 1, "CountMAX_Special": 0, "Count_Elite": 0, "Count_Boss": 0, "EventList": [1]}])";

class SeedReplayTest : public RunTest {
  protected:
    struct Played {
        std::vector<std::string> lines;
        std::uint64_t runSeed = 0;
    };
    Played Play(std::uint64_t seed) {
        // As a first start of the game: no profile, no run save.
        for (const char* f : {"PlayerSave", "SaveDataInGame", "WillGetDataInGame", "RandomStateInGame"})
            std::filesystem::remove(DataDir() / f);
        Relaunch();
        AutopilotOptions o;
        o.runs = 1;
        o.seed = seed;
        Played p;
        // The callback writes into p by reference, so p has to be declared before the pilot and
        // outlive it.
        Autopilot pilot(o, [&](const std::string& l) { p.lines.push_back(l); });
        // The limit of 216000 frames turns a run that gets stuck into a failed check below instead
        // of a test that never ends.
        for (int i = 0; i < 60 * 60 * 60 && !pilot.Finished(); ++i) {
            Frames(1);
            pilot.After(Scene());
        }
        EXPECT_TRUE(pilot.Finished());
        EXPECT_FALSE(pilot.Failed()) << (p.lines.empty() ? "" : p.lines.back());
        p.runSeed = C().GetSystem<IRunSeedSystem>()->RunSeed();
        return p;
    }
    // Only the step lines are kept, so a difference between two seeds has to come from the play
    // itself.
    static std::vector<std::string> Steps(const Played& p) {
        std::vector<std::string> out;
        for (const auto& l : p.lines)
            if (l.find(" step ") != std::string::npos) out.push_back(l);
        return out;
    }
};

TEST_F(SeedReplayTest, OneSeedReplaysTheRunByteForByteAndAnotherDiffers) {
    BootRun({{"LevelData", kShortRun}});
    const Played a = Play(7);
    const Played b = Play(7);
    // Without this, two runs that recorded no steps would also count as equal.
    ASSERT_FALSE(Steps(a).empty());
    EXPECT_EQ(a.lines, b.lines);
    // One run is played per pilot, so its index is 0.
    EXPECT_EQ(a.runSeed, AutopilotRunSeed(7, 0));
    EXPECT_EQ(b.runSeed, a.runSeed);

    const Played c = Play(8);
    EXPECT_EQ(c.runSeed, AutopilotRunSeed(8, 0));
    EXPECT_NE(Steps(c), Steps(a));
}

}  // namespace
}  // namespace tarnwick::testing
