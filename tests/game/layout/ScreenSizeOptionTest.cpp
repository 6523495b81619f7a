// The command line's screen size: a picture of each phone shape, and a clear refusal of what is
// not a size.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include "engine/render/Png.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

class ScreenSizeOption : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("tarnwick-screen-size-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // The game's exit code with these arguments.
    int Run(const std::string& args) {
        // SDL's offscreen driver leaves a few bytes behind at exit, so the child's leak check is off.
        const std::string cmd = "SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy "
                                "ASAN_OPTIONS=detect_leaks=0 '" +
                                std::string(TARNWICK_BINARY) + "' " + args + " --data-dir '" +
                                (dir_ / "data").string() + "' > '" + (dir_ / "out.txt").string() + "' 2>&1";
        const int status = std::system(cmd.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    fs::path dir_;
};

TEST_F(ScreenSizeOption, ThePictureHasTheSizeAskedFor) {
    const struct {
        const char* option;
        int width, height;
    } shapes[] = {{"1560x720", 1560, 720}, {"960X720", 960, 720}, {"", 1280, 720}};
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.option);
        const fs::path png = dir_ / "shot.png";
        const std::string size = *shape.option ? std::string(" --screen-size ") + shape.option : "";
        ASSERT_EQ(Run("--frames 2 --screenshot '" + png.string() + "'" + size), 0);
        engine::render::Pixels p;
        ASSERT_TRUE(engine::render::LoadPicture(png, p));
        EXPECT_EQ(p.width, shape.width);
        EXPECT_EQ(p.height, shape.height);
    }
}

TEST_F(ScreenSizeOption, WhatIsNoScreenIsRefused) {
    for (const char* bad : {"1560", "x720", "1560x", "0x720", "-5x720", "1560x720x2", "99999x720", "wide"}) {
        SCOPED_TRACE(bad);
        EXPECT_NE(Run(std::string("--frames 1 --screenshot '") + (dir_ / "x.png").string() + "' --screen-size '" + bad + "'"), 0);
        EXPECT_FALSE(fs::exists(dir_ / "x.png"));
    }
    // Only the runners that lay out without a window take it.
    EXPECT_NE(Run("--frames 1 --screen-size 1560x720"), 0);
    EXPECT_EQ(Run("--headless --frames 2 --screen-size 1560x720"), 0);
}

}  // namespace
}  // namespace tarnwick
