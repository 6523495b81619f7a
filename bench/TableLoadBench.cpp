// Start-up cost of the configuration tables: from a fresh engine and container to DataAlready.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Files.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Engine.h"
#include "game/data/IDataModel.h"
#include "game/data/TableSet.h"
#include "game/frame/RunEvents.h"
#include "game/frame/Tarnwick.h"
#include "game/scene/GameScene.h"

namespace {

// The app's start-up from the container on: with a fresh engine and the game scene in place
// (not timed), the container is built (its data model requests the 18 loads) and frames of
// 1/60 s run until the last completion has announced DataAlready and every reader's handler has
// run. synchronous: the headless runner's mode, where each load runs at its request.
void LoadToDataAlready(benchmark::State& state, bool synchronous) {
    engine::log::SetConsoleLevel(engine::log::Level::Error);
    const auto dataDir = std::filesystem::temp_directory_path() / "tarnwick-bench-tables";
    std::filesystem::remove_all(dataDir);
    engine::files::SetDataFolder(dataDir);
    engine::KeyValueStore::Instance().SetFile(engine::files::DataPath("prefs.json"));
    engine::Random::Instance().Seed(1);
    long long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<engine::Engine>();
        engine->Assets().SetSynchronous(synchronous);
        engine->Assets().SetContentRoot(TARNWICK_SOURCE_CONTENT);
        tarnwick::BuildGameScene(*engine);
        state.ResumeTiming();

        auto& game = tarnwick::Tarnwick::Interface();
        bool announced = false;
        game.RegisterEvent<tarnwick::DataAlready>([&](tarnwick::DataAlready) { announced = true; });
        while (!announced) {
            engine->Frame(1.f / 60.f);
            ++frames;
        }

        state.PauseTiming();
        if (game.GetModel<tarnwick::IDataModel>()->LoadFailed())
            state.SkipWithError("the tables failed to load");
        tarnwick::Tarnwick::DestroyForTests();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    std::filesystem::remove_all(dataDir);
}

void BM_TablesToDataAlready(benchmark::State& state) {
    LoadToDataAlready(state, false);
}
void BM_TablesToDataAlreadySynchronous(benchmark::State& state) {
    LoadToDataAlready(state, true);
}

// Reading, parsing and indexing the 18 files on one thread, as the content check does.
void BM_ReadAllTables(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<std::string> problems;
        auto set = tarnwick::LoadTableSet(TARNWICK_SOURCE_CONTENT, problems);
        if (!problems.empty() || !set.Complete()) state.SkipWithError("the tables failed to load");
        benchmark::DoNotOptimize(set);
    }
}

}  // namespace

BENCHMARK(BM_TablesToDataAlready)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TablesToDataAlreadySynchronous)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAllTables)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
