// Any four learnable skills at any level hold up in a battle: the skill lab runs every skill, four at
// a time, for a minute of game time at levels 1 and 9, with the sanitizers of the test build watching.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/data/RuleIds.h"
#include "support/GameCommand.h"

namespace tarnwick::testing {
namespace {

constexpr int kGroupSize = 4;
constexpr int kMinuteFrames = 3600;  // 60 s at the headless 1/60 s frame

struct Walk {
    int first;  // the group's first skill; the group runs to the next four or the last skill
    int level;
};

std::vector<Walk> Walks() {
    std::vector<Walk> out;
    for (int level : {1, 9})
        for (int first = LearnableSkills.first; first <= LearnableSkills.last; first += kGroupSize)
            out.push_back({first, level});
    return out;
}

class SkillLabWalk : public ::testing::TestWithParam<Walk> {};

TEST_P(SkillLabWalk, AMinuteOfBattleWithoutAFault) {
    const Walk w = GetParam();
    std::string skills;
    for (int id = w.first; id < w.first + kGroupSize && id <= LearnableSkills.last; ++id)
        skills += (skills.empty() ? "" : ",") + std::to_string(id) + ":" + std::to_string(w.level);
    const auto dir = std::filesystem::temp_directory_path() /
                     ("tarnwick-walk-" + std::to_string(w.first) + "-" + std::to_string(w.level));
    std::filesystem::remove_all(dir);
    const auto run = GameCommand("--headless --preview-battle --skills " + skills + " --frames " +
                                 std::to_string(kMinuteFrames) + " --seed " + std::to_string(w.first + w.level) +
                                 " --data-dir \"" + dir.string() + "\"");
    EXPECT_EQ(run.status, 0) << skills << "\n" << run.output;
    EXPECT_NE(run.output.find("ran " + std::to_string(kMinuteFrames) + " frames"), std::string::npos)
        << skills << "\n" << run.output;
    for (const char* report : {"Sanitizer", "runtime error"})
        EXPECT_EQ(run.output.find(report), std::string::npos) << skills << "\n" << run.output;
    std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(FourAtATime, SkillLabWalk, ::testing::ValuesIn(Walks()),
                         [](const ::testing::TestParamInfo<Walk>& info) {
                             return "Skills" + std::to_string(info.param.first) + "Level" +
                                    std::to_string(info.param.level);
                         });

}  // namespace
}  // namespace tarnwick::testing
