// One whole autoplayed run of each game type at difficulty 0 on the shipped content: the real
// home screen, panels and battles, every choice pressed through the pointer. Reported: how many
// times faster than real time the run plays (game seconds per wall second).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Log.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/Engine.h"
#include "game/autopilot/Autopilot.h"
#include "game/data/IDataModel.h"
#include "game/frame/GameBoot.h"
#include "game/frame/Tarnwick.h"

namespace {

namespace fs = std::filesystem;
using namespace tarnwick;

// Boots a new engine and game for each iteration and lets an autopilot act after each frame until
// it reports an end. A stopwatch around the frame loop adds up wall time, the pilot's first
// summary supplies the game time, and their ratio is the result. Booting stays outside that
// stopwatch, and the game singleton is destroyed before the next boot.
constexpr float kDelta = 1.f / 60.f;
// 60 frames x 60 s x 60 min x 4 = 864,000 frames, four hours of game time, so a stuck run still
// ends.
constexpr long long kMaxFrames = 60LL * 60 * 60 * 4;

void BM_AutoplayedRun(benchmark::State& state) {
    engine::log::SetConsoleLevel(engine::log::Level::Error);
    const int gameType = static_cast<int>(state.range(0));
    const fs::path dataDir = fs::temp_directory_path() / ("tarnwick-autoplay-bench-" + std::to_string(gameType));
    double gameSeconds = 0, wallSeconds = 0;
    int runs = 0, won = 0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        fs::remove_all(dataDir);
        // Declared before the engine, which gets a bare pointer to it, so it is destroyed after
        // the engine.
        engine::render::NullRenderer nothingDrawn;
        engine::Engine engine;
        engine.Assets().SetSynchronous(true);
        engine.Module<engine::render::RenderModule>().SetRenderer(&nothingDrawn);
        BootGame(engine, BootOptions{TARNWICK_SOURCE_CONTENT, dataDir.string(), seed});
        AutopilotOptions o;
        o.gameType = gameType;
        o.difficulty = 0;
        // The boot above used the same seed; the increment comes after, so three iterations play
        // seeds 1, 2 and 3.
        o.seed = seed++;
        Autopilot pilot(o, {});
        const auto t0 = std::chrono::steady_clock::now();
        long long f = 0;
        for (; f < kMaxFrames && !pilot.Finished(); ++f) {
            engine.Frame(kDelta);
            pilot.After(engine);
        }
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (pilot.Failed() || pilot.Summaries().empty()) {
            // SkipWithError does not leave the loop by itself, hence the break.
            state.SkipWithError("the autoplayed run did not end");
            Tarnwick::DestroyForTests();
            break;
        }
        gameSeconds += pilot.Summaries().front().gameSeconds;
        won += pilot.Summaries().front().won ? 1 : 0;
        ++runs;
        Tarnwick::DestroyForTests();
    }
    state.counters["game_s_per_run"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
    state.counters["times_real_time"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
    state.counters["won"] = runs ? static_cast<double>(won) / runs : 0;
}
BENCHMARK(BM_AutoplayedRun)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
