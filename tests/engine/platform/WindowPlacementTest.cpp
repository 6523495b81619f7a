/*
 * Checks that a remembered window placement is fitted to the displays present now, and that it
 * survives a trip through the key-value store. The fitting cases are plain values run against
 * display lists, so no window is opened. The storage case writes through one store object and
 * reads through a second one on the same file.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/KeyValueStore.h"
#include "engine/platform/WindowPlacement.h"

namespace engine::platform {
namespace {

// A 1920 x 1080 main display with a 1280 x 1024 one to its right.
const std::vector<DisplayArea> kTwo = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};

TEST(WindowPlacementTest, ARememberedPlaceIsKeptOnADisplayOrBroughtBack) {
    struct Case {
        const char* what;
        WindowPlacement wanted;
        std::vector<DisplayArea> displays;
        WindowPlacement expected;
    };
    // A place that is lost is centred on the main display: 1000 x 700 on 1920 x 1080 lands at
    // (460, 190), from (1920 - 1000) / 2 and (1080 - 700) / 2. An oversized window keeps its
    // corner at x 1950 and only its size is cut.
    const Case cases[] = {
        {"on the main display", {100, 80, 1280, 720}, kTwo, {100, 80, 1280, 720}},
        {"on the second display", {2000, 100, 1000, 700}, kTwo, {2000, 100, 1000, 700}},
        {"mostly off the right edge, title bar still grabbable", {1800, 100, 1280, 720}, {kTwo[0]},
         {1800, 100, 1280, 720}},
        {"on a display that is gone", {2000, 100, 1000, 700}, {kTwo[0]}, {460, 190, 1000, 700}},
        {"far away", {-5000, -5000, 1280, 720}, kTwo, {320, 180, 1280, 720}},
        {"title bar above the top", {100, -20, 1280, 720}, kTwo, {100, 0, 1280, 720}},
        {"too small", {100, 80, 200, 100}, kTwo, {100, 80, kMinWindowWidth, kMinWindowHeight}},
        {"larger than its display", {1950, 0, 3000, 2000}, kTwo, {1950, 0, 1280, 1024}},
        {"no displays known", {7, 8, 100, 100}, {}, {7, 8, kMinWindowWidth, kMinWindowHeight}},
    };
    for (const Case& c : cases) {
        const WindowPlacement got = ClampPlacement(c.wanted, c.displays);
        EXPECT_EQ(got, c.expected) << c.what << ": " << got.x << "," << got.y << " " << got.width << "x"
                                   << got.height;
    }
    WindowPlacement full{-5000, 0, 1280, 720, true};
    EXPECT_TRUE(ClampPlacement(full, kTwo).fullscreen) << "fullscreen is remembered as it was";
}

TEST(WindowPlacementTest, ThePlacementLivesInTheKeyValueStore) {
    const auto file = std::filesystem::temp_directory_path() / ("placement-" + std::to_string(::getpid()) + ".json");
    // A file left under the same name would make the first load find a placement.
    std::filesystem::remove(file);
    {
        // The block ends this store's life before the second opens, so the values read back must
        // come from the file.
        KeyValueStore store(file);
        EXPECT_FALSE(LoadPlacement(store)) << "nothing before one is saved";
        SavePlacement(store, {-30, 40, 1500, 900, true});
    }
    KeyValueStore again(file);
    const auto p = LoadPlacement(again);
    // Stops here when nothing was loaded, since the next line dereferences the result.
    ASSERT_TRUE(p);
    EXPECT_EQ(*p, (WindowPlacement{-30, 40, 1500, 900, true}));
    for (const char* key : {"WindowX", "WindowY", "WindowWidth", "WindowHeight", "WindowFullscreen"})
        EXPECT_TRUE(again.HasKey(key)) << key;
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace engine::platform
