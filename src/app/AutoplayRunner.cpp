/*
 * Plays whole game runs without a window: it boots the game on an engine whose renderer draws
 * nothing, then alternates one fixed 1/60 s frame with one autopilot step until the autopilot has
 * finished. The autopilot's lines go to standard output, where the balance report's worker threads
 * read them through a pipe. The exit code is 0 on success, 1 for a failed or cut-short batch and 2
 * when the tables do not load.
 */
#include <cstdio>
#include <random>

#include "app/AppOptions.h"
#include "app/CommandLineDrivers.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Log.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/Engine.h"
#include "game/autopilot/Autopilot.h"
#include "game/data/IDataModel.h"
#include "game/frame/GameBoot.h"
#include "game/frame/Tarnwick.h"

namespace tarnwick::app {

int RunAutoplay(const AppOptions& o) {
    // Standard output carries the step and summary lines only.
    engine::log::ConsoleToStandardError();
    // Declared before the engine, which is given its address, so that it is destroyed after the
    // engine.
    engine::render::NullRenderer nothingDrawn;
    engine::Engine engine;
    // Loads complete in request order, so a seeded batch replays frame for frame.
    engine.Assets().SetSynchronous(true);
    engine.Module<engine::render::RenderModule>().SetRenderer(&nothingDrawn);
    const std::uint64_t seed = o.seed ? *o.seed : std::random_device{}();
    BootGame(engine, BootOptions{o.contentDir, ResolveDataDir(o), seed});
    auto* data = Tarnwick::Interface().GetModel<IDataModel>();

    AutopilotOptions ap;
    ap.runs = o.runs;
    ap.gameType = o.gameType;
    ap.difficulty = o.difficulty;
    ap.seed = seed;
    ap.strategy = o.strategy;
    ap.json = o.json;
    ap.continueFirst = o.continueRun;
    Autopilot pilot(ap, [](const std::string& line) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        // Output to a pipe is normally block-buffered; flushing delivers each line at once.
        std::fflush(stdout);
    });
    constexpr float kDelta = 1.f / 60.f;
    for (long long frame = 0; !pilot.Finished() && (!o.frames || frame < *o.frames); ++frame) {
        engine.Frame(kDelta);
        pilot.After(engine);
        if (data->LoadFailed()) {
            PrintLoadErrors(*data);
            return 2;
        }
    }
    if (!pilot.Finished()) {
        std::fprintf(stderr, "autoplay: stopped by --frames before the runs ended\n");
        return 1;
    }
    return pilot.Failed() ? 1 : 0;
}

}  // namespace tarnwick::app
