// The game's own scenes drawn by SDL's software renderer at 1280 x 720 offscreen, as
// `tarnwick --headless --screenshot` and a window with SDL_RENDER_DRIVER=software draw them:
//
// - FirstScreen: the home screen after the tables are in (four backdrop layers, two ground strips,
//   the player's fighter), as `tarnwick --headless --frames 200` ends;
// - PreviewBattle: the run started and the preview's two enemies and boss of level 1, set up as
//   `--preview-battle` does (the same command-line drivers), measured from 150 frames after the
//   preview fighters were placed;
// - CrowdedBattle: the run started and 30 enemies of level 1 made through the enemy creation
//   system, measured once they have walked in and crowd the player.
//
// A timed iteration is one whole `Engine::Frame(1/60 s)`: the game's update and the draw (nothing
// is presented offscreen). Every game second the fighters are put back to full health, so that the
// battle stays as it is for as long as the benchmark runs. Seeded, synchronous loads: every run
// plays the same frames.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "app/CommandLineDrivers.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Log.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "game/combat/Character.h"
#include "game/data/GameTypeData.h"
#include "game/data/IDataModel.h"
#include "game/data/LevelData.h"
#include "game/frame/GameBoot.h"
#include "game/frame/Tarnwick.h"
#include "game/player/IPlayerModel.h"
#include "game/run/ICreatEnemySystem.h"
#include "game/run/IProcessSystem.h"

namespace {

using namespace tarnwick;
namespace fs = std::filesystem;

constexpr float kFrame = 1.f / 60.f;

enum class Setup { FirstScreen, PreviewBattle, CrowdedBattle };

struct GameScreen {
    engine::Engine engine;
    std::unique_ptr<engine::render::Renderer> renderer = engine::render::CreateOffscreenRenderer(1280, 720);
    engine::render::RenderModule* render = nullptr;
    fs::path data = fs::temp_directory_path() / "tarnwick-scene-bench";
    std::unique_ptr<app::CommandLineDrivers> drivers;
    long long frames = 0;
    std::string error;

    explicit GameScreen(Setup setup) {
        engine::log::SetConsoleLevel(engine::log::Level::Error);
        fs::remove_all(data);
        if (!renderer) {
            error = "no offscreen renderer";
            return;
        }
        engine.Assets().SetSynchronous(true);
        render = &engine.Module<engine::render::RenderModule>();
        render->SetRenderer(renderer.get());
        BootGame(engine, BootOptions{TARNWICK_SOURCE_CONTENT, data.string(), 5});
        app::AppOptions o;
        o.startRun = setup != Setup::FirstScreen;
        o.previewBattle = setup == Setup::PreviewBattle;
        drivers = std::make_unique<app::CommandLineDrivers>(o);
        auto* model = Tarnwick::Interface().GetModel<IPlayerModel>();
        auto* tables = Tarnwick::Interface().GetModel<IDataModel>();
        if (setup == Setup::FirstScreen) {
            Run(200);
        } else {
            // Tables, the press of the start button, and the run's first frames.
            for (int i = 0; i < 600 && !(tables->Loaded() && model->InGame.Value()); ++i) Run(1);
            if (!model->InGame.Value()) {
                error = "the run did not start";
                return;
            }
            // The preview puts its fighters down 30 frames into the run.
            Run(30);
            if (setup == Setup::CrowdedBattle && !MakeCrowd(30)) return;
            Run(150);
        }
        if (tables->LoadFailed()) error = "the tables did not load";
    }
    ~GameScreen() {
        Tarnwick::DestroyForTests();
        fs::remove_all(data);
    }

    // One frame as the game's runners play it. Not inlined, so that a profiler can be told to
    // count the measured frames only (valgrind --toggle-collect='*TimedFrame*').
    [[gnu::noinline]] void TimedFrame() {
        engine.Frame(kFrame);
        drivers->After(engine);
        if (++frames % 60 == 0) KeepEveryoneStanding();
    }
    void Run(int n) {
        for (int i = 0; i < n; ++i) {
            engine.Frame(kFrame);
            drivers->After(engine);
            if (++frames % 60 == 0) KeepEveryoneStanding();
        }
    }

    // Enemies of the first level's kinds, made as the spawner makes them, one behind the other.
    bool MakeCrowd(int count) {
        auto& c = Tarnwick::Interface();
        auto* tables = c.GetModel<IDataModel>();
        const auto* type = tables->gameTypeData()->GetValue(c.GetSystem<IProcessSystem>()->GameType);
        const auto* level = type ? tables->levelData()->GetValue(1 + type->FirstLevel) : nullptr;
        if (!level || level->Type.empty() || level->Grade.empty()) {
            error = "no first level row";
            return false;
        }
        auto* creation = c.GetSystem<ICreatEnemySystem>();
        for (int i = 0; i < count; ++i) {
            const int kind = level->Type[static_cast<std::size_t>(i) % level->Type.size()];
            engine::Node* n = creation->CreatSomeone(kind, 0, level->Grade.front(), i % 10 == 9 ? 2 : 0);
            if (!n) {
                error = "an enemy could not be made";
                return false;
            }
            n->SetLocalPosition(n->LocalPosition() + engine::Vec2{0.4f * static_cast<float>(i), 0});
        }
        return true;
    }

    void KeepEveryoneStanding() {
        auto* model = Tarnwick::Interface().GetModel<IPlayerModel>();
        model->currentHP.SetValue(model->HP_normal.Value());
        engine::Node* ground = engine.FindWithTag("GroundLevel");
        if (!ground) return;
        for (auto& child : ground->Children())
            if (auto* f = child->GetComponent<Character>(); f && f->isAlive && child->ActiveSelf()) {
                f->currentHP.SetValue(f->maxHP);
                f->posionCount = 0;
            }
    }
};

void BM_GameScene(benchmark::State& state, Setup setup) {
    GameScreen s(setup);
    if (!s.error.empty()) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    for (auto _ : state) s.TimedFrame();
    const auto& st = s.renderer->Stats();
    state.counters["quads"] = st.quads;
    state.counters["triangles"] = st.triangles;
    state.counters["texts"] = st.texts;
    state.counters["world_drawables"] = static_cast<double>(s.render->WorldDrawableCount());
}

// A fixed number of frames, so that every run measures the same stretch of the battle.
BENCHMARK_CAPTURE(BM_GameScene, FirstScreen, Setup::FirstScreen)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);
BENCHMARK_CAPTURE(BM_GameScene, PreviewBattle, Setup::PreviewBattle)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);
BENCHMARK_CAPTURE(BM_GameScene, CrowdedBattle, Setup::CrowdedBattle)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
