/*
 * Runs the game loop with a null renderer and a fixed time step, as fast as it can. The renderer,
 * asset loading and screen size are set before BootGame; then each turn runs one engine frame and
 * after it the command-line drivers. It ends at the frame limit or on a load failure, and returns
 * 0, 1 when Finish fails, or 2 when the content did not load.
 */
#include <cstdio>
#include <string>

#include "app/AppOptions.h"
#include "app/CommandLineDrivers.h"
#include "app/ScreenSize.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Log.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/Engine.h"
#include "game/data/IDataModel.h"
#include "game/frame/GameBoot.h"
#include "game/frame/Tarnwick.h"
#include "game/run/RunCommandLine.h"

namespace tarnwick::app {

int RunHeadless(const AppOptions& o) {
    // Declared before the engine, so it is destroyed after it; the engine's render module is given
    // its address.
    engine::render::NullRenderer nothingDrawn;
    engine::Engine engine;
    // Loads complete in request order, so a seeded run replays frame for frame.
    engine.Assets().SetSynchronous(true);
    // Set before the scene is built: nothing is drawn, so pictures load without their pixels.
    engine.Module<engine::render::RenderModule>().SetRenderer(&nothingDrawn);
    if (o.screenSize) LayOutInterfaceOn(engine, *o.screenSize);
    BootGame(engine, BootOptions{o.contentDir, ResolveDataDir(o), o.seed});
    auto* data = Tarnwick::Interface().GetModel<IDataModel>();
    constexpr float kDelta = 1.f / 60.f;
    bool announced = false;
    CommandLineDrivers drivers(o);
    // Without a frame limit the loop ends only through a load failure. With 600 frames it covers
    // 10 seconds of game time.
    for (long long frame = 0; !o.frames || frame < *o.frames; ++frame) {
        engine.Frame(kDelta);
        drivers.After(engine);
        // Leaves at once, without Finish, so no totals or statistics are written.
        if (data->LoadFailed()) {
            PrintLoadErrors(*data);
            return 2;
        }
        if (data->Loaded() && !announced) {
            announced = true;
            std::printf("tables loaded after %llu frames\n",
                        static_cast<unsigned long long>(engine.GetTime().frameCount));
        }
    }
    const bool finished = drivers.Finish(engine);
    std::printf("ran %llu frames headless (%.2f s of game time)%s\n",
                static_cast<unsigned long long>(engine.GetTime().frameCount), engine.GetTime().time,
                data->Loaded() ? "" : "; tables not loaded yet");
    if (o.startRun || o.continueRun) std::printf("%s\n", DescribeRun().c_str());
    return finished ? 0 : 1;
}

}  // namespace tarnwick::app
