/*
 * Queues key presses on the input module, steps the engine frame by frame and records what a
 * listener receives, then checks a table of SDL key codes against the engine keys they translate
 * to.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_keycode.h>

#include <vector>

#include "engine/platform/Window.h"
#include "engine/scene/Engine.h"
#include "engine/ui/KeyInput.h"

namespace engine::ui {
namespace {

TEST(KeyInputTest, PressesArriveInTheNextFrameInOrderOnce) {
    Engine engine;
    auto& keys = engine.Module<KeyInput>();
    std::vector<Key> got;
    keys.onPress.AddListener([&](Key k) {
        // Recording comes before the nested press, so delivering that press at once would put
        // Digit2 into the first frame's result.
        got.push_back(k);
        // One queued while the presses are handed out waits for the next frame.
        if (k == Key::Escape) keys.Press(Key::Digit2);
    });
    keys.Press(Key::Space);
    keys.Press(Key::Escape);
    EXPECT_TRUE(got.empty()) << "not before the frame's input phase";
    engine.Frame(1.f / 60.f);
    EXPECT_EQ(got, (std::vector<Key>{Key::Space, Key::Escape}));
    engine.Frame(1.f / 60.f);
    EXPECT_EQ(got, (std::vector<Key>{Key::Space, Key::Escape, Key::Digit2}));
    // Nothing new is queued here, so the count stays at three only if delivered presses have left
    // the queue.
    engine.Frame(1.f / 60.f);
    EXPECT_EQ(got.size(), 3u) << "each press is delivered once";
}

TEST(KeyInputTest, OnlyTheKeysTheGameKnowsAreTranslated) {
    struct Case {
        int sdl;
        std::optional<Key> key;
    };
    // Keypad 2 gives the same kind of key as the main-row digits, while 5 yields nullopt.
    const Case cases[] = {
        {SDLK_SPACE, Key::Space}, {SDLK_ESCAPE, Key::Escape}, {SDLK_1, Key::Digit1},
        {SDLK_KP_2, Key::Digit2}, {SDLK_3, Key::Digit3},      {SDLK_4, Key::Digit4},
        {SDLK_F11, Key::F11},     {SDLK_5, std::nullopt},     {SDLK_a, std::nullopt},
        {SDLK_RETURN, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::KeyFromSdl(c.sdl), c.key) << c.sdl;
}

}  // namespace
}  // namespace engine::ui
