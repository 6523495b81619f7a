/*
 * Runs the game in a plain loop with no display. After booting, it steps the engine by a fixed
 * delta, lets the command-line drivers act after each frame, and captures the last one. The loop's
 * end is worked out anew each frame, because it can depend on when the content settles.
 */
#include "app/OffscreenRunner.h"

#include <cstdio>

#include "app/CommandLineDrivers.h"
#include "app/FrameCapture.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Engine.h"
#include "game/data/IDataModel.h"
#include "game/frame/GameBoot.h"
#include "game/frame/Tarnwick.h"

namespace tarnwick::app {

int RunOffscreen(const AppOptions& o) {
    const ScreenSize size = o.screenSize.value_or(ScreenSize{});
    // Declared before the engine, so it is destroyed after it; the render module is given only a
    // raw pointer.
    auto renderer = engine::render::CreateOffscreenRenderer(size.width, size.height);
    if (!renderer) {
        std::fprintf(stderr, "no offscreen renderer; no screenshot\n");
        return 1;
    }
    engine::Engine engine;
    engine.Assets().SetSynchronous(true);
    auto& render = engine.Module<engine::render::RenderModule>();
    render.SetRenderer(renderer.get());
    BootGame(engine, BootOptions{o.contentDir, ResolveDataDir(o), o.seed});
    auto* data = Tarnwick::Interface().GetModel<IDataModel>();

    constexpr float kDelta = 1.f / 60.f;
    constexpr long long kAfterLoad = 30, kLongest = 600;
    long long settledAt = -1;
    CommandLineDrivers drivers(o);
    for (long long frame = 0;; ++frame) {
        const bool settled = data->Loaded() || data->LoadFailed();
        if (settled && settledAt < 0) settledAt = frame;
        // Content first seen settled at frame 12 sets the end to 42, so frame 41 is the last one
        // run and the one captured.
        const long long end = o.frames ? *o.frames : (settledAt >= 0 ? settledAt + kAfterLoad : kLongest);
        if (frame >= end) break;
        if (frame + 1 == end) render.RequestCapture();
        engine.Frame(kDelta);
        drivers.After(engine);
    }
    const bool finished = drivers.Finish(engine);
    if (!o.screenshot.empty() && !SaveScreenshot(render, o.screenshot)) return 1;
    if (data->LoadFailed()) {
        PrintLoadErrors(*data);
        return 2;
    }
    return finished ? 0 : 1;
}

}  // namespace tarnwick::app
