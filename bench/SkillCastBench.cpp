// 500 casts of pooled skill effects in one battle: the player casts through the skill system's
// second form (what equipment, items and other skills use), each effect appears under the
// player's "Body" among the enemies of the battle preview, its trigger meets them, and it returns
// to the pool 0.3 s later through its own timed recycle. Five casts a frame, 100 frames an
// iteration; one untimed iteration first, so the pool holds what a battle needs.
//
// The effect is the bench's own, under the cast skill's template address: the shape of every
// effect template, the prologue every cast runs, and a contact rule that hits each enemy once
// through the per-target gate. So it measures what every skill pays, and a skill's own rule
// arriving later does not move the figures.
//
// Once the enemies stand, every fighter's attack area is switched off: the fighters' own blows
// (hit tweens, delayed extra hits) are the battle's cost, not the casts'.
//
// Reported per iteration: `cost_per_cast` (seconds of CPU per cast, frames included),
// `allocs_per_cast` (heap allocations per cast after the warm-up, counted by this binary's
// operator new) and `gate_hits_per_cast` (enemies let through the gate, to show contacts happen).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

#include "app/AppOptions.h"
#include "app/CommandLineDrivers.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderModule.h"
#include "engine/render/FeedbackPlayer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "game/combat/AttackArea.h"
#include "game/combat/Player.h"
#include "game/data/IDataModel.h"
#include "game/data/RuleIds.h"
#include "game/frame/GameBoot.h"
#include "game/frame/Tarnwick.h"
#include "game/player/IPlayerModel.h"
#include "game/skills/AllSkill.h"
#include "game/skills/ISkillSystem.h"

namespace {
std::atomic<bool> counting{false};
std::atomic<long long> allocations{0};
}  // namespace

void* operator new(std::size_t n) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace tarnwick;
namespace fs = std::filesystem;

constexpr float kFrame = 1.f / 60.f;
constexpr int kCastsPerFrame = 5;
constexpr int kFramesPerIteration = 100;
// An effect-only skill: a row to cast from; the effect itself is the one below.
constexpr int kSkill = 1000;
// No rule has this ID, so the prologue ends without one.
constexpr int kRuleFreeId = 999;
constexpr float kLifetime = 0.3f;

long long gateHits = 0;

class GateSkill : public AllSkill {
  public:
    void Init(int, int level, float damage, engine::Vec3 position, WhichCamp camp, Character* caster) override {
        AllSkill::Init(kRuleFreeId, level, damage, position, camp, caster);
    }
    void OnTriggerEnter2D(engine::Collider2D& other) override {
        AllSkill::OnTriggerEnter2D(other);
        Meet(other);
    }
    void OnTriggerStay2D(engine::Collider2D& other) override {
        AllSkill::OnTriggerStay2D(other);
        Meet(other);
    }

  private:
    void Meet(engine::Collider2D& other) {
        if (_suffer() && PassGate(other)) ++gateHits;
    }
};

std::unique_ptr<engine::Node> BuildGateSkill() {
    auto root = std::make_unique<engine::Node>(SkillTemplateAddress(kSkill));
    auto* body = root->AddComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetFreezeRotation(true);
    auto* area = root->AddComponent<engine::BoxCollider2D>();
    area->SetTrigger(true);
    // Wide enough to reach the enemies standing against the caster, so every cast meets them.
    area->SetSize({3.0f, 1.0f});
    area->SetOffset({1.5f, 0.5f});
    engine::Node* aoe = root->CreateChild("AoeArea");
    auto* aoeArea = aoe->AddComponent<engine::BoxCollider2D>();
    aoeArea->SetTrigger(true);
    aoeArea->SetSize({2.5f, 2.5f});
    aoe->SetActive(false);
    root->CreateChild("TriggerFeedBack")->AddComponent<engine::render::FeedbackPlayer>();
    root->AddComponent<GateSkill>();
    return root;
}

struct SkillBattle {
    engine::Engine engine;
    engine::render::NullRenderer nothingDrawn;
    fs::path data = fs::temp_directory_path() / "tarnwick-skill-cast-bench";
    std::unique_ptr<app::CommandLineDrivers> drivers;
    std::string error;

    SkillBattle() {
        engine::log::SetConsoleLevel(engine::log::Level::Error);
        fs::remove_all(data);
        engine.Assets().SetSynchronous(true);
        engine.Module<engine::render::RenderModule>().SetRenderer(&nothingDrawn);
        // Before the boot: the skill system registers only the templates not there yet.
        engine.Assets().RegisterTemplate(SkillTemplateAddress(kSkill), BuildGateSkill);
        BootGame(engine, BootOptions{TARNWICK_SOURCE_CONTENT, data.string(), 7});
        app::AppOptions o;
        o.startRun = true;
        o.previewBattle = true;
        drivers = std::make_unique<app::CommandLineDrivers>(o);
        auto* model = Tarnwick::Interface().GetModel<IPlayerModel>();
        for (int i = 0; i < 600 && !model->InGame.Value(); ++i) Frame();
        // The preview starts its battle 30 frames into the run; the enemies walk in after it.
        for (int i = 0; i < 240; ++i) Frame();
        if (!model->InGame.Value() || !model->Player) error = "the run did not start";
        // The fighters stop trading blows: what is counted is what the casts cost.
        Truce(engine.Root());
    }
    static void Truce(engine::Node& node) {
        if (node.GetComponent<AttackArea>()) node.SetActive(false);
        for (const auto& child : node.Children()) Truce(*child);
    }
    ~SkillBattle() {
        Tarnwick::DestroyForTests();
        fs::remove_all(data);
    }
    void Frame() {
        engine.Frame(kFrame);
        drivers->After(engine);
    }
    // One frame with its casts; false when a cast left no effect behind.
    bool CastFrame(ISkillSystem& skills, Player& player, engine::Node& body) {
        for (int i = 0; i < kCastsPerFrame; ++i) {
            skills.UseSkill(kSkill, 10.f, &player);
            auto* effect =
                body.Children().empty() ? nullptr : body.Children().back()->GetComponent<AllSkill>();
            if (!effect) return false;
            effect->Recycle(kLifetime);
        }
        Frame();
        // Keeps the player standing, so the battle lasts through every iteration.
        player.RestoreHP(1e6f);
        return true;
    }
};

void SkillCasts(benchmark::State& state) {
    SkillBattle battle;
    auto& c = Tarnwick::Interface();
    Player* player = c.GetModel<IPlayerModel>()->Player.Get();
    engine::Node* body = player ? player->GetNode().Find("Body") : nullptr;
    auto* skills = c.GetSystem<ISkillSystem>();
    if (!battle.error.empty() || !body || !skills) {
        state.SkipWithError(battle.error.empty() ? "no player to cast with" : battle.error.c_str());
        return;
    }
    for (int i = 0; i < kFramesPerIteration; ++i)
        if (!battle.CastFrame(*skills, *player, *body)) {
            state.SkipWithError("a cast left no effect");
            return;
        }
    long long casts = 0;
    allocations = 0;
    gateHits = 0;
    for (auto _ : state) {
        counting = true;
        for (int i = 0; i < kFramesPerIteration; ++i) battle.CastFrame(*skills, *player, *body);
        counting = false;
        casts += kCastsPerFrame * kFramesPerIteration;
    }
    state.counters["allocs_per_cast"] = static_cast<double>(allocations.load()) / static_cast<double>(casts);
    state.counters["gate_hits_per_cast"] = static_cast<double>(gateHits) / static_cast<double>(casts);
    state.counters["cost_per_cast"] = benchmark::Counter(
        static_cast<double>(casts), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(SkillCasts)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
