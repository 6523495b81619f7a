#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/level/LevelFile.h"

#ifdef TARNWICK_EDITOR_BINARY

namespace fs = std::filesystem;
using namespace tarnwick::level;

// The scripted pointer goes through the real controls: brush buttons, the eraser, the save button.
TEST(EditorBinary, ScriptedPointerPaintsAndSavesASmallLevel) {
    const fs::path data = fs::temp_directory_path() / "editor-binary";
    fs::remove_all(data);
    const fs::path shot = data / "editor.png";
    const std::string cmd = std::string(TARNWICK_EDITOR_BINARY) + " --screenshot " + shot.string() +
                            " --data-dir " + data.string() + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_GT(fs::file_size(shot), 0u);
    const auto files = ListLevelFiles(LevelFolder(data));
    ASSERT_EQ(files.size(), 1u);
    const LevelReadResult level = ReadLevelFile(LevelFolder(data) / files[0]);
    ASSERT_TRUE(level.ok) << level.error;
    auto count = [&](const char* name) {
        int n = 0;
        for (const auto& i : level.items) n += i.Name == name;
        return n;
    };
    // A floor of 17 with one tile erased, a ledge of 5, the start, two enemies and the exit.
    EXPECT_EQ(count("Ground"), 21);
    EXPECT_EQ(count("Player"), 1);
    EXPECT_EQ(count("Enemy"), 2);
    EXPECT_EQ(count("NextLevel"), 1);
    for (const auto& i : level.items) EXPECT_FALSE(i.Name == "Ground" && i.X == 0 && i.Y == -3) << "erased tile";
    fs::remove_all(data);
}

#endif
