#include <cstdio>
#include <string>

#include "app/AppOptions.h"
#include "app/CommandLineDrivers.h"
#include "app/FrameCapture.h"
#include "app/OffscreenRunner.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/KeyValueStore.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowPlacement.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteAssets.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/KeyInput.h"
#include "engine/ui/UIModule.h"
#include "game/data/IDataModel.h"
#include "game/frame/GameBoot.h"
#include "game/frame/Tarnwick.h"
#include "game/ui/DesktopKeys.h"

namespace tarnwick::app {

namespace {

// The icon is drawn large so that the window system can shrink it to any size it shows.
void SetWindowIcon(engine::platform::Window& window, engine::Engine& engine) {
    std::string error;
    auto icon = engine::render::LoadSpriteFile("ui/app_icon", engine.Assets().ContentRoot(), error);
    if (!icon || icon->rgba.empty()) {
        std::fprintf(stderr, "no window icon: %s\n", error.c_str());
        return;
    }
    window.SetIcon(icon->rgba, icon->width, icon->height);
}

}  // namespace

// The game in a resizable window on real time. It keeps running without focus; a content
// failure stays on screen (the loading screen shows it) until the window is closed.
int RunWindowed(const AppOptions& o) {
    std::string why;
    auto window = engine::platform::Window::Open({"塔恩维克 Tarnwick", 1280, 720, true}, why);
    if (!window) {
        std::fprintf(stderr, "no display (%s); running headless\n", why.c_str());
        return o.screenshot.empty() ? RunHeadless(o) : RunOffscreen(o);
    }
    // Only the window is played to; every other way of running stays silent and opens no device.
    engine::audio::AllowDevice(true);
    engine::Engine engine;
    auto& render = engine.Module<engine::render::RenderModule>();
    render.SetRenderer(&window->Renderer());
    auto& ui = engine.Module<engine::ui::UIModule>();
    BootGame(engine, BootOptions{o.contentDir, ResolveDataDir(o), o.seed});
    // The store is the data folder's from here on: the window goes back where it was left.
    auto& prefs = engine::KeyValueStore::Instance();
    if (const auto placement = engine::platform::LoadPlacement(prefs)) window->Place(*placement);
    SetWindowIcon(*window, engine);
    auto& keys = engine.Module<engine::ui::KeyInput>();
    keys.onPress.AddListener([&window, &prefs](engine::ui::Key k) {
        if (k != engine::ui::Key::F11) return;
        window->SetFullscreen(!window->Fullscreen());
        engine::platform::SavePlacement(prefs, window->Placement());
    });
    engine.CreateNode("DesktopKeys")->AddComponent<DesktopKeys>();
    auto* data = Tarnwick::Interface().GetModel<IDataModel>();
    if (!window->Renderer().HasFont())
        std::fprintf(stderr, "the Chinese font is missing: install fonts-wqy-microhei\n");

    engine::platform::FramePacer pacer;
    CommandLineDrivers drivers(o);
    bool reported = false;
    for (long long frame = 0; !o.frames || frame < *o.frames; ++frame) {
        if (!window->PumpEvents(ui, &keys)) break;
        if (!o.screenshot.empty() && o.frames && frame + 1 == *o.frames) render.RequestCapture();
        engine.Frame(pacer.NextDelta());
        drivers.After(engine);
        if (data->LoadFailed() && !reported) {
            reported = true;
            PrintLoadErrors(*data);
        }
        pacer.Wait();
    }
    engine::platform::SavePlacement(prefs, window->Placement());
    const bool finished = drivers.Finish(engine);
    if (!o.screenshot.empty() && !SaveScreenshot(render, o.screenshot)) return 1;
    if (data->LoadFailed()) return 2;
    return finished ? 0 : 1;
}

}  // namespace tarnwick::app
