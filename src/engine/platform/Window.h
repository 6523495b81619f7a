#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/WindowPlacement.h"
#include "engine/scene/Math.h"

struct SDL_Window;

namespace engine::ui {
class UIModule;
class KeyInput;
enum class Key : std::uint8_t;
}
namespace engine::render {
class SdlRenderer;
}

namespace engine::platform {

// The game's window with its renderer. Mouse and first finger both drive the one UI pointer.
// The window keeps running when it loses focus or is covered.
class Window {
  public:
    struct Options {
        std::string title = "Tarnwick";
        int width = 1280;
        int height = 720;
        bool resizable = true;
    };

    // Nothing, with the reason in why, when no window can be opened (no display).
    static std::unique_ptr<Window> Open(const Options& options, std::string& why);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    render::SdlRenderer& Renderer() { return *renderer_; }
    // Output size in pixels (larger than the window's size in points on high-density screens).
    Vec2 OutputSize() const;

    // Hands pending events on: pointer actions and size changes to the UI, presses of the keys
    // the game knows to keys (when given). False once the player has asked to close the window.
    bool PumpEvents(ui::UIModule& ui, ui::KeyInput* keys = nullptr);

    // The displays' usable areas, the first the main one.
    std::vector<DisplayArea> Displays() const;
    // Where the window stands now; while fullscreen, the place and size it had before, which is
    // where leaving fullscreen puts it back.
    WindowPlacement Placement() const;
    // Moves and sizes the window (clamped to the displays), and goes fullscreen when asked.
    void Place(const WindowPlacement& placement);
    // Desktop fullscreen: the whole display at its own resolution.
    void SetFullscreen(bool on);
    bool Fullscreen() const { return fullscreen_; }
    // The window's icon from straight-alpha RGBA pixels, top row first.
    void SetIcon(const std::vector<std::uint8_t>& rgba, int width, int height);

  private:
    Window() = default;
    void RememberWindowed();
    SDL_Window* window_ = nullptr;
    std::unique_ptr<render::SdlRenderer> renderer_;
    bool fingerDown_ = false;
    std::int64_t finger_ = 0;
    bool fullscreen_ = false;
    WindowPlacement windowed_;
};

// The key the game knows for an SDL key code; nothing for every other key.
std::optional<ui::Key> KeyFromSdl(int keycode);

// Real time between frames, and a wait that holds the loop to the target frame rate.
class FramePacer {
  public:
    FramePacer();
    // Seconds since the previous call (the first call: one frame at the target rate).
    float NextDelta();
    // Sleeps away what is left of this frame's share of a second.
    void Wait();

  private:
    std::uint64_t last_ = 0;
    std::uint64_t frameStart_ = 0;
    double frequency_ = 1;
};

// Starts SDL's video and event parts once per process; false (with why) without a display.
bool StartVideo(std::string& why);

}  // namespace engine::platform
