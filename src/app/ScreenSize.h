#pragma once
#include <string>

namespace engine {
class Engine;
}

namespace tarnwick::app {

// The screen the offscreen and headless runners lay the interface out on, in output pixels.
struct ScreenSize {
    int width = 1280;
    int height = 720;
    bool operator==(const ScreenSize&) const = default;
};

// "WxH" (also "WXH"), each side 64 to 8192 pixels; false with a reason otherwise.
bool ParseScreenSize(const std::string& text, ScreenSize& out, std::string& error);

// For a runner whose renderer draws nothing (it reports the reference screen): the interface is
// laid out on this size instead.
void LayOutInterfaceOn(engine::Engine& engine, ScreenSize size);

}  // namespace tarnwick::app
