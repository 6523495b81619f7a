#pragma once
#include <optional>
#include <vector>

namespace engine {
class KeyValueStore;
}

namespace engine::platform {

// Where the window stands and how big it is, in screen points.
struct WindowPlacement {
    int x = 0, y = 0;
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool operator==(const WindowPlacement&) const = default;
};

struct DisplayArea {
    int x = 0, y = 0, width = 0, height = 0;
};

// The smallest window the interface still reads in.
constexpr int kMinWindowWidth = 640;
constexpr int kMinWindowHeight = 360;
// This much of the window's top strip (its title bar) must lie on a display to be grabbed.
constexpr int kGrabbableWidth = 120;
constexpr int kGrabbableHeight = 32;

// A remembered placement made usable on the displays there are now: at least the minimum size
// and at most the size of the display it is on (or the first), and, when too little of its top
// strip lies on any display (a display that was unplugged, a window dragged away), centred on
// the first display. With no displays known it only gets its minimum size.
WindowPlacement ClampPlacement(WindowPlacement wanted, const std::vector<DisplayArea>& displays);

// The remembered placement ("WindowX", "WindowY", "WindowWidth", "WindowHeight",
// "WindowFullscreen"); nothing until one was saved.
std::optional<WindowPlacement> LoadPlacement(const KeyValueStore& store);
void SavePlacement(KeyValueStore& store, const WindowPlacement& placement);

}  // namespace engine::platform
