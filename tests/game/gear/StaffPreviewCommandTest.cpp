#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/GameCommand.h"

namespace tarnwick {
namespace {

using testing::GameCommand;

// The preview reads the profile from its data folder: with the fire staff equipped there, the
// player's attacks are fireballs, and their damage is listed under the skill's name.
TEST(StaffPreviewCommand, TheFireStaffAttacksWithFireballs) {
    const auto dir = std::filesystem::temp_directory_path() / "tarnwick-staff-preview";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "PlayerSave") << R"({"Exchanged": true, "EquipedItem_weapon": 1004,
                                           "items": [1003, 1004, 2001]})";
    const auto run =
        GameCommand("--headless --preview-battle --frames 900 --seed 3 --data-dir \"" + dir.string() + "\"");
    ASSERT_EQ(run.status, 0) << run.output;
    const auto fire = run.output.find("damage\t火球术\t");
    ASSERT_NE(fire, std::string::npos) << run.output;
    EXPECT_GT(std::stoi(run.output.substr(fire + std::string("damage\t火球术\t").size())), 0) << run.output;
    // Ranged: the staff does not strike in melee.
    EXPECT_EQ(run.output.find("damage\t普通攻击\t"), std::string::npos) << run.output;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tarnwick
