/*
 * Opens the game's window through SDL, turns SDL's events into UI pointer actions and key presses,
 * and paces the frame loop. Window::Open starts video, makes the window and its renderer, then
 * records the windowed place. SetFullscreen, Place and the move and size events share windowed_
 * and fullscreen_, which keep the windowed place apart from the fullscreen state. FramePacer works
 * on its own: NextDelta marks the start of a frame and Wait measures from that mark, so NextDelta
 * has to run once a frame, before Wait.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/FrameRate.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/KeyInput.h"
#include "engine/ui/UIModule.h"

namespace engine::platform {

bool StartVideo(std::string& why) {
    // Losing focus must neither minimise nor pause the game.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // The click that gives the window focus also reaches the game, instead of being swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The hints come before this return, so they are set even when video is already running.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        why = SDL_GetError();
        return false;
    }
    if (SDL_GetNumVideoDisplays() < 1) {
        why = "no display";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

namespace {

// The software renderer draws into the window's surface. Left to itself SDL would show that
// surface through an OpenGL texture, starting a GL driver (on a machine without a GPU, Mesa's
// llvmpipe and its threads) to copy every frame; the window system's own path does it alone.
SDL_Renderer* SoftwareRenderer(SDL_Window* w) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
}

bool SoftwareAskedFor() {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // The hint is null when unset; SDL also takes it from the environment variable
    // SDL_RENDER_DRIVER.
    return driver && SDL_strcasecmp(driver, "software") == 0;
}

}  // namespace

std::unique_ptr<Window> Window::Open(const Options& o, std::string& why) {
    if (!StartVideo(why)) return nullptr;
    // No SDL_WINDOW_OPENGL: a GPU renderer adds what it needs itself.
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
    SDL_Window* w = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                     o.height, flags);
    if (!w) {
        why = SDL_GetError();
        return nullptr;
    }
    // SDL reads this hint when a texture is created, so it is set before the renderer can make
    // one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* r =
        SoftwareAskedFor() ? SoftwareRenderer(w) : SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED);
    // Without a usable accelerated renderer the window still opens, drawn in software.
    if (!r) r = SoftwareRenderer(w);
    if (!r) {
        why = SDL_GetError();
        SDL_DestroyWindow(w);
        return nullptr;
    }
    // Zeroed first, so a failed query leaves the name null and the log shows "?".
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    const char* driver = SDL_GetCurrentVideoDriver();
    log::Info(std::string("window on video driver ") + (driver ? driver : "?") + ", renderer " +
              (info.name ? info.name : "?"));
    // The constructor is private, which rules out std::make_unique here.
    std::unique_ptr<Window> win(new Window());
    win->window_ = w;
    win->renderer_ = std::make_unique<render::SdlRenderer>(r);
    win->RememberWindowed();
    return win;
}

// Works on key codes, which follow the keyboard layout, not on physical positions. Keypad digits
// count as the digits of the top row, and PumpEvents drops a key that gives nullopt.
std::optional<ui::Key> KeyFromSdl(int keycode) {
    switch (keycode) {
        case SDLK_SPACE:
            return ui::Key::Space;
        case SDLK_ESCAPE:
            return ui::Key::Escape;
        case SDLK_1:
        case SDLK_KP_1:
            return ui::Key::Digit1;
        case SDLK_2:
        case SDLK_KP_2:
            return ui::Key::Digit2;
        case SDLK_3:
        case SDLK_KP_3:
            return ui::Key::Digit3;
        case SDLK_4:
        case SDLK_KP_4:
            return ui::Key::Digit4;
        case SDLK_F11:
            return ui::Key::F11;
        default:
            return std::nullopt;
    }
}

std::vector<DisplayArea> Window::Displays() const {
    std::vector<DisplayArea> out;
    const int n = SDL_GetNumVideoDisplays();
    for (int i = 0; i < n; ++i) {
        SDL_Rect r{};
        // Usable bounds leave out taskbars and docks; the full bounds stand in when SDL can't
        // tell. A display with neither is skipped, so an index in the result need not be SDL's
        // display index.
        if (SDL_GetDisplayUsableBounds(i, &r) != 0 && SDL_GetDisplayBounds(i, &r) != 0) continue;
        out.push_back({r.x, r.y, r.w, r.h});
    }
    return out;
}

void Window::RememberWindowed() {
    if (fullscreen_ || !window_) return;
    // A maximised or minimised window's size is not the one to come back to.
    if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) return;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
}

WindowPlacement Window::Placement() const {
    WindowPlacement p = windowed_;
    p.fullscreen = fullscreen_;
    return p;
}

void Window::Place(const WindowPlacement& wanted) {
    const WindowPlacement p = ClampPlacement(wanted, Displays());
    // Fullscreen is left first so that the size and position below apply to the ordinary window.
    SetFullscreen(false);
    SDL_SetWindowSize(window_, p.width, p.height);
    SDL_SetWindowPosition(window_, p.x, p.y);
    windowed_ = p;
    // Placement() fills this flag in from fullscreen_, so the stored copy keeps it false.
    windowed_.fullscreen = false;
    if (p.fullscreen) SetFullscreen(true);
}

void Window::SetFullscreen(bool on) {
    if (on == fullscreen_ || !window_) return;
    // Has to happen before the switch: afterwards SDL would report the fullscreen size. The size
    // event that follows is ignored by RememberWindowed, because fullscreen_ is set by then.
    if (on) RememberWindowed();
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log::Warn(std::string("fullscreen could not be changed: ") + SDL_GetError());
        // fullscreen_ keeps its old value, so Fullscreen() still tells the state the window is
        // really in.
        return;
    }
    fullscreen_ = on;
}

void Window::SetIcon(const std::vector<std::uint8_t>& rgba, int width, int height) {
    // Four bytes a pixel: a 32 x 32 icon needs at least 4096. Widening before multiplying keeps
    // large sizes from overflowing int.
    if (!window_ || width <= 0 || height <= 0 ||
        rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return;
    // The surface borrows the caller's pixels without copying them, and the cast is there only
    // because SDL takes a non-const pointer. SDL_SetWindowIcon makes its own copy, so the surface
    // can be freed straight after.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width,
                                                           height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return;
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

Window::~Window() {
    // The renderer draws into the window, so it goes first.
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

Vec2 Window::OutputSize() const {
    return renderer_->OutputSize();
}

// Drains the whole queue in one call, even after a quit event. For example, a 1280 point wide
// window with 2560 pixels of output gives kx = 2, so a click at x = 100 reaches the UI at 200. The
// max with 1 prevents a division by zero.
bool Window::PumpEvents(ui::UIModule& ui, ui::KeyInput* keys) {
    const Vec2 out = OutputSize();
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    // Mouse positions come in window points; the UI works in output pixels.
    const float kx = out.x / static_cast<float>(std::max(ww, 1)),
                ky = out.y / static_cast<float>(std::max(wh, 1));
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    // Read afresh, because out was taken before this event was handled.
                    const Vec2 s = OutputSize();
                    ui.SetScreenSize(static_cast<int>(s.x), static_cast<int>(s.y));
                }
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_MOVED)
                    RememberWindowed();
                break;
            case SDL_KEYDOWN:
                // A held key counts as one press; its repeats are dropped.
                if (!keys || e.key.repeat) break;
                if (const auto k = KeyFromSdl(e.key.keysym.sym)) keys->Press(*k);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Fingers arrive as touch events; the copies SDL makes of them as mouse events are skipped.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                ui.ScreenPointer(
                    e.type == SDL_MOUSEBUTTONDOWN ? ui::UIModule::Phase::Down : ui::UIModule::Phase::Up,
                    {static_cast<float>(e.button.x) * kx, static_cast<float>(e.button.y) * ky});
                break;
            case SDL_MOUSEMOTION:
                // Motion matters only as a drag, with the left button held.
                if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) break;
                ui.ScreenPointer(ui::UIModule::Phase::Move,
                                 {static_cast<float>(e.motion.x) * kx, static_cast<float>(e.motion.y) * ky});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // The first finger down is the pointer until it lifts; other fingers are ignored.
                if (e.type == SDL_FINGERDOWN) {
                    if (fingerDown_) break;
                    fingerDown_ = true;
                    finger_ = e.tfinger.fingerId;
                } else if (!fingerDown_ || e.tfinger.fingerId != finger_) {
                    break;
                }
                // Cleared on lifting, so the next finger to touch can become the pointer.
                if (e.type == SDL_FINGERUP) fingerDown_ = false;
                // Touch positions run from 0 to 1 across the window, so they are scaled by the
                // output size and not by kx and ky: 0.5 on 2560 pixels is 1280.
                const Vec2 p{e.tfinger.x * out.x, e.tfinger.y * out.y};
                const auto phase = e.type == SDL_FINGERDOWN ? ui::UIModule::Phase::Down
                                   : e.type == SDL_FINGERUP ? ui::UIModule::Phase::Up
                                                            : ui::UIModule::Phase::Move;
                ui.ScreenPointer(phase, p);
                break;
            }
            default:
                break;
        }
    }
    return open;
}

FramePacer::FramePacer() {
    // Counter ticks per second, which turns tick differences into seconds.
    frequency_ = static_cast<double>(SDL_GetPerformanceFrequency());
    last_ = frameStart_ = SDL_GetPerformanceCounter();
}

float FramePacer::NextDelta() {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const int fps = TargetFrameRate();
    float dt = static_cast<float>(static_cast<double>(now - last_) / frequency_);
    // Two readings may fall on the same tick; one nominal frame is returned then, so callers get a
    // delta above zero.
    if (dt <= 0) dt = fps > 0 ? 1.f / static_cast<float>(fps) : 1.f / 60.f;
    last_ = frameStart_ = now;
    return dt;
}

void FramePacer::Wait() {
    const int fps = TargetFrameRate();
    // A target of zero or less means no limit.
    if (fps <= 0) return;
    const double budget = 1.0 / fps;
    for (;;) {
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart_) / frequency_;
        const double left = budget - spent;
        if (left <= 0) return;
        // Sleeps are coarse: the last two milliseconds are left to the next frame.
        if (left <= 0.002) return;
        // Sleeps to one millisecond short of the budget, then measures again. At 60 frames a
        // second with 6 ms spent, 10.67 ms are left and the delay is 9 ms. As more than 2 ms are
        // left here, the delay is at least 1 ms.
        SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000));
    }
}

}  // namespace engine::platform
