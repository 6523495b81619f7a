// A whole run of ten levels of battles, simulated headless at a fixed 1/60 s step: the run flow,
// the spawner and the pooled fighters, the ground drifting, the physics, the timers and the run
// save at every step. Reported: how many times faster than real time the run plays.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "game/combat/Character.h"
#include "game/combat/IDamageSystem.h"
#include "game/combat/Player.h"
#include "game/data/IDataModel.h"
#include "game/frame/RunEvents.h"
#include "game/frame/GameBoot.h"
#include "game/frame/ITimeSystem.h"
#include "game/frame/Tarnwick.h"
#include "game/player/IPlayerModel.h"
#include "game/run/IProcessSystem.h"

namespace {

namespace fs = std::filesystem;
using namespace tarnwick;

constexpr int kLevels = 10;
constexpr float kDelta = 1.f / 60.f;
constexpr long long kMaxFrames = 60LL * 60 * 30;

// The shipped tables with a run of ten levels, each a single battle.
fs::path Content() {
    static const fs::path dir = [] {
        const fs::path root = fs::temp_directory_path() / "tarnwick-run-bench" / "content";
        fs::remove_all(root);
        fs::create_directories(root / "tables");
        for (const auto& f : fs::directory_iterator(fs::path(TARNWICK_SOURCE_CONTENT) / "tables"))
            fs::copy_file(f.path(), root / "tables" / f.path().filename());
        const fs::path sprites = fs::path(TARNWICK_SOURCE_CONTENT) / "sprites";
        if (fs::exists(sprites)) fs::create_directory_symlink(sprites, root / "sprites");
        auto patch = [&](const char* table, auto fn) {
            const fs::path p = root / "tables" / (std::string(table) + ".json");
            nlohmann::ordered_json rows = nlohmann::ordered_json::parse(std::ifstream(p));
            for (auto& row : rows) fn(row);
            std::ofstream(p) << rows.dump(1);
        };
        patch("HardLevelData", [](auto& row) {
            if (row["HardLevel"] == 0) row["LevelCount"] = kLevels;
        });
        patch("LevelData", [](auto& row) {
            if (row["ID"].template get<int>() <= kLevels)
                row["EventList"] = nlohmann::ordered_json::array({1});
        });
        return root;
    }();
    return dir;
}

struct RunResult {
    double gameSeconds = 0;
    double wallSeconds = 0;  // from the start button to the victory, without the launch
    long long frames = 0;
    bool won = false;
};

// One run on a fresh scene and container. The fighter's blows are made certain (every enemy that
// reaches it falls), so the run's length does not hang on the balance of the tables.
RunResult PlayOneRun(const fs::path& dataDir) {
    fs::remove_all(dataDir);
    RunResult result;
    {
        engine::Engine engine;
        engine.Assets().SetSynchronous(true);
        BootGame(engine, BootOptions{Content().string(), dataDir.string(), 7});
        auto& c = Tarnwick::Interface();
        while (!c.GetModel<IDataModel>()->Loaded()) engine.Frame(kDelta);
        engine.Frame(kDelta);

        // The interface root's part at a run start, when it is not in the scene.
        int stepEnds = 0;
        c.RegisterEvent<LevelStepEnd>([&](LevelStepEnd) { ++stepEnds; });
        c.RegisterEvent<GameEndEvent>([&](GameEndEvent e) {
            result.won = e.win;
            c.GetModel<IPlayerModel>()->InGame = false;
        });
        c.RegisterEvent<GameStartEvent>([&](GameStartEvent) {
            c.GetSystem<ITimeSystem>()->AddDelayTask(0.75f, [&] {
                if (stepEnds == 0) c.SendEvent(LevelStepEnd{});
            });
        });
        auto* model = c.GetModel<IPlayerModel>();
        auto* damage = c.GetSystem<IDamageSystem>();
        engine::Node* ground = engine.FindWithTag("GroundLevel");

        const double start = engine.GetTime().time;
        const auto t0 = std::chrono::steady_clock::now();
        c.GetSystem<IProcessSystem>()->StartOneGame(false);
        for (long long f = 0; f < kMaxFrames && model->InGame.Value(); ++f) {
            engine.Frame(kDelta);
            ++result.frames;
            Character* player = model->Player.Get();
            if (!player || !player->isAlive) continue;
            for (std::size_t i = 0; i < ground->ChildCount(); ++i) {
                auto* enemy = ground->Child(i)->GetComponent<Character>();
                if (enemy && enemy != player && enemy->isAlive && enemy->GetNode().ActiveSelf() &&
                    enemy->myCamp == WhichCamp::enemy && enemy->GetNode().LocalPosition().x < 1.5f)
                    damage->Damage(player, enemy, 1e6f, DamageType::trueDamage, "普通攻击");
            }
        }
        result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        result.gameSeconds = engine.GetTime().time - start;
        Tarnwick::DestroyForTests();
    }
    return result;
}

void BM_WholeRunOfTenLevels(benchmark::State& state) {
    engine::log::SetConsoleLevel(engine::log::Level::Error);
    const fs::path dataDir = fs::temp_directory_path() / "tarnwick-run-bench" / "data";
    double gameSeconds = 0, wallSeconds = 0;
    long long frames = 0;
    for (auto _ : state) {
        const RunResult r = PlayOneRun(dataDir);
        wallSeconds += r.wallSeconds;
        if (!r.won) {
            state.SkipWithError("the run did not reach its victory");
            break;
        }
        gameSeconds += r.gameSeconds;
        frames += r.frames;
    }
    state.counters["game_s_per_run"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
    state.counters["frames_per_run"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    // The launch (tables, scene) is in the iteration time but not in this ratio.
    state.counters["x_real_time"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
}

BENCHMARK(BM_WholeRunOfTenLevels)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
