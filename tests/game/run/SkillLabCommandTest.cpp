#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/GameCommand.h"

namespace tarnwick {
namespace {

using testing::GameCommand;

std::string DataDir(const char* name) {
    const auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    return dir.string();
}

// The preview is a skill lab that the skill work is checked with from outside: its closing lines
// are tab-separated totals, and enemies keep walking in while fewer than three stand.
TEST(SkillLabCommand, ABattleThatKeepsGoingAndItsTotalsAtExit) {
    const auto run = GameCommand("--headless --preview-battle --frames 1200 --seed 3 --data-dir \"" +
                                 DataDir("tarnwick-skill-lab") + "\"");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("damage\t普通攻击\t"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("taken\t"), std::string::npos) << run.output;
    // Three on the ground at first; the ones that walk in after them are pooled fighters too.
    const auto pool = run.output.find("pool\tCharacter 0\t");
    ASSERT_NE(pool, std::string::npos) << run.output;
    EXPECT_GT(std::stoi(run.output.substr(pool + 17)), 3) << run.output;
    // The battle is never cleared, so the run stays at its first step.
    EXPECT_NE(run.output.find("level 1, next step 0"), std::string::npos) << run.output;
}

TEST(SkillLabCommand, ASkillListThatDoesNotParseIsRefused) {
    for (const char* bad : {"3:x", "3", ":2", "3:0", "-1:2", "4:2,"}) {
        SCOPED_TRACE(bad);
        const auto run = GameCommand(std::string("--headless --preview-battle --frames 1 --skills ") + bad);
        EXPECT_NE(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("--skills"), std::string::npos) << run.output;
    }
    const auto without = GameCommand("--headless --frames 1 --skills 3:1");
    EXPECT_NE(without.status, 0) << "--skills needs --preview-battle";
}

}  // namespace
}  // namespace tarnwick
