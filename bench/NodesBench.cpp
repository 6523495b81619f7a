// The nodes scene: a fixed workload that other engines can build the same way, so that the cost of
// one frame can be compared. 1,000 active nodes each move a little in Update, 200 routines wait on
// game seconds, and 200 linear tweens loop the rotation of the first 200 nodes. Fixed 1/60 s frames,
// nothing rendered; 120 warm-up frames, then the mean over 10,000 frames.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Tween.h"
#include "kit/EventBus.h"
#include "kit/ObservableValue.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kNodes = 1000;
constexpr int kRoutines = 200;
constexpr int kTweens = 200;
constexpr int kWarmUp = 120;
constexpr int kFrames = 10000;

struct Mover : engine::Component {
    float acc = 0;
    int ticks = 0;
    void Update(float dt) override {
        acc += dt;
        engine::Node& n = GetNode();
        engine::Vec2 p = n.LocalPosition();
        p.x += 0.001f;
        n.SetLocalPosition(p);
    }
};

engine::Routine Tick(int k, Mover* owner) {
    co_await engine::WaitSeconds{(k % 30) / 60.0};
    for (;;) {
        co_await engine::WaitSeconds{0.5};
        ++owner->ticks;
    }
}

struct NodesScene {
    engine::Engine engine;
    std::vector<engine::Node*> nodes;
    std::vector<Mover*> movers;

    NodesScene() {
        nodes.reserve(kNodes);
        for (int i = 0; i < kNodes; ++i) {
            engine::Node* n = engine.CreateNode("Node " + std::to_string(i));
            nodes.push_back(n);
            movers.push_back(n->AddComponent<Mover>());
        }
        for (int k = 0; k < kRoutines; ++k) movers[k]->StartRoutine(Tick(k, movers[k]));
        for (int k = 0; k < kTweens; ++k)
            engine.Tweens()
                .Rotate(*nodes[k], 3, 1.0f + 0.9f * static_cast<float>(k) / 199.f)
                .From(0.f)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1);
        for (int i = 0; i < kWarmUp; ++i) engine.Frame(kFrame);
    }
};

void BM_NodesSceneFrame(benchmark::State& state) {
    auto scene = std::make_unique<NodesScene>();
    for (auto _ : state) scene->engine.Frame(kFrame);
    // Proof the scene stayed whole: every routine and tween is still running.
    state.counters["routines"] = static_cast<double>(scene->engine.Routines().Count());
    state.counters["tweens"] = static_cast<double>(scene->engine.Tweens().Count());
    benchmark::DoNotOptimize(scene->movers[0]->acc);
}
BENCHMARK(BM_NodesSceneFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

// The tween share of the scene on its own: 200 looping rotations advanced once.
void BM_TweensAdvance200(benchmark::State& state) {
    engine::Engine engine;
    for (int k = 0; k < kTweens; ++k) {
        engine::Node* n = engine.CreateNode("Spinner");
        engine.Tweens()
            .Rotate(*n, 3, 1.0f + 0.9f * static_cast<float>(k) / 199.f)
            .From(0.f)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1);
    }
    for (auto _ : state) engine.Tweens().Advance(kFrame, kFrame);
    state.counters["tweens"] = static_cast<double>(engine.Tweens().Count());
}
BENCHMARK(BM_TweensAdvance200)->Unit(benchmark::kMicrosecond);

struct Ping {
    int value = 0;
};

void BM_EventBusSendTo10Handlers(benchmark::State& state) {
    kit::EventBus bus;
    std::vector<kit::Unregister> handles;
    int sum = 0;
    for (int i = 0; i < 10; ++i) handles.push_back(bus.Register<Ping>([&sum](Ping p) { sum += p.value; }));
    int v = 0;
    for (auto _ : state) bus.Send(Ping{++v});
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_EventBusSendTo10Handlers);

void BM_ObservableValueSetWith3Handlers(benchmark::State& state) {
    kit::ObservableValue<int> value;
    std::vector<kit::Unregister> handles;
    int sum = 0;
    for (int i = 0; i < 3; ++i) handles.push_back(value.Register([&sum](const int& x) { sum += x; }));
    int v = 0;
    // A new value every time: setting an equal one notifies nobody.
    for (auto _ : state) value.SetValue(++v);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_ObservableValueSetWith3Handlers);

}  // namespace

BENCHMARK_MAIN();
