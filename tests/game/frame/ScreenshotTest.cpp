#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/Png.h"

namespace tarnwick {
using engine::render::LoadPicture;
using engine::render::Pixels;
namespace {

namespace fs = std::filesystem;

// Runs the game binary as a player would start it and reads back the picture it wrote.
class ScreenshotTest : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               (std::string("tarnwick-shot-") + (*GetParam() ? "headless" : "window"));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

int CountPixels(const Pixels& p, int x0, int y0, int x1, int y1, bool (*pred)(const std::uint8_t*)) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += pred(p.At(x, y));
    return n;
}

bool Light(const std::uint8_t* c) {
    return c[0] > 150 && c[1] > 150 && c[2] > 150;
}
// The empty bar's track, (0.17, 0.19, 0.28), or its gold fill.
bool BarColour(const std::uint8_t* c) {
    auto near = [](int v, int want) { return std::abs(v - want) <= 8; };
    return (near(c[0], 43) && near(c[1], 48) && near(c[2], 71)) ||
           (near(c[0], 242) && near(c[1], 194) && near(c[2], 79));
}

TEST_P(ScreenshotTest, FirstFrameShowsTheLoadingBarAndChineseText) {
    const fs::path binary = TARNWICK_BINARY;
    ASSERT_TRUE(fs::exists(binary)) << "build the tarnwick target first: " << binary;
    const fs::path png = dir_ / "frame.png";
    // SDL's offscreen video driver leaves a few bytes behind at exit (a bare SDL program does the
    // same), so a sanitised build's leak check is off for the child.
    const std::string cmd =
        "SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy "
        "ASAN_OPTIONS=detect_leaks=0 '" +
        binary.string() + "' " + GetParam() + " --frames 1 --screenshot '" + png.string() + "' --data-dir '" +
        (dir_ / "data").string() + "' > '" + (dir_ / "out.txt").string() + "' 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    Pixels p;
    ASSERT_TRUE(LoadPicture(png, p));
    ASSERT_EQ(p.width, 1280);
    ASSERT_EQ(p.height, 720);
    // 1280 x 720 is two thirds of the reference canvas. The bar: 1000 x 36 canvas units, 200 below
    // the centre, so x 307..973 and y 481..505 here.
    EXPECT_GT(CountPixels(p, 320, 488, 960, 498, BarColour), 640 * 10 * 95 / 100);
    // The status line "正在加载配置表…" 270 below the centre (y about 540), the title above it.
    EXPECT_GT(CountPixels(p, 400, 522, 880, 560, Light), 400);
    EXPECT_GT(CountPixels(p, 440, 340, 840, 400, Light), 1500);
    // Nothing light far below the text, left and right of the bar.
    EXPECT_EQ(CountPixels(p, 0, 600, 1280, 720, Light), 0);
    EXPECT_EQ(CountPixels(p, 0, 470, 280, 520, Light), 0);
}

INSTANTIATE_TEST_SUITE_P(Runs, ScreenshotTest, ::testing::Values("", "--headless"),
                         [](const auto& info) { return std::string(*info.param ? "Headless" : "Window"); });

}  // namespace
}  // namespace tarnwick
