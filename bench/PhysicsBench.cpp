// The battle physics scene: two lines of 30 fighters pushing to and fro on a ground, each with an
// attack area that sees only enemy fighters, and 100 projectiles thrown at them. The scene is fixed
// to the number so that other engines can build the same one (docs/performance.md describes it).
//
// BM_BattlePhysicsScene drives it through the engine's frame loop, one fixed step per frame:
// physics, the contact hooks and the fighters' own fixed updates. BM_BattlePhysicsSceneBox2DOnly is
// the same scene written straight on Box2D, to show what the engine adds.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace {

// Runs one crowd simulation in two builds, one out of engine nodes and components and one out of
// bare Box2D bodies, and prints the cost and contact counts of each. The free functions for homes,
// speeds, spawn points and limits are shared by both, so a change there alters the two alike.
// Sizes, layers and step order are written out twice and must be kept equal by hand. Each
// benchmark builds its scene, warms it up, notes the tally and reports the difference after the
// timed steps; similar counts suggest that both simulate the same thing.
constexpr float kStep = 0.02f;
// 100 steps of 0.02 s are 2 s of warm-up; the 5,000 measured steps are 100 s of simulated time.
constexpr int kWarmUpSteps = 100;
constexpr int kMeasuredSteps = 5000;
constexpr int kFightersPerSide = 30;
constexpr int kProjectiles = 100;
constexpr float kFriction = 0.6f;
constexpr float kDensity = 1.f;

// The raw scene also uses these values as array indexes and bit positions in 32-bit masks, so they
// must stay within 0 to 31.
enum Layer : int {
    kGroundLayer = 0,
    kFighterA = 1,
    kFighterB = 2,
    kReachA = 3,
    kReachB = 4,
    kProjectileLayer = 5
};

// Which layers meet: the ground and fighters, enemy fighters, projectiles and all fighters, each
// attack area and the enemy fighters. Same-side fighters pass through each other.
const std::vector<std::pair<int, int>> kMeetings = {
    {kGroundLayer, kFighterA},     {kGroundLayer, kFighterB},     {kFighterA, kFighterB},
    {kProjectileLayer, kFighterA}, {kProjectileLayer, kFighterB}, {kReachA, kFighterB},
    {kReachB, kFighterA},
};

// towardsEnemy is 1 for the left side and -1 for the right. The left line stands from x = -20 (i =
// 0) to -2.6 (i = 29), 0.6 apart, and the right line mirrors it. Fighters are 0.8 wide, so
// neighbours overlap, which works because their layer does not meet itself.
float HomeX(int i, float towardsEnemy) {
    return -towardsEnemy * (20.f - 0.6f * static_cast<float>(i));
}
// From 150 steps (3 s) to 300 steps (6 s), in seven different lengths, so the lines do not all
// turn round at the same moment.
int TogglePeriod(int i) {
    return 150 + 25 * (i % 7);
}
// Within 0.1 of the target the fighter stands still. At speed 2 a step covers 0.04, less than the
// 0.2 width of that band, so a fighter cannot jump across it and tremble around its target.
float ChaseSpeed(float x, float target) {
    if (std::abs(target - x) <= 0.1f) return 0;
    return target > x ? 2.f : -2.f;
}
// Behind the thrower's own line, 22 to 24 from the middle and 0.3 to 1.7 high. For j = 13 on the
// right side: 22 + 0.5 x 3 = 23.5 across and 0.3 + 0.2 x 5 = 1.3 up.
engine::Vec2 ProjectileSpawn(int j, float towardsEnemy) {
    return {-towardsEnemy * (22.f + 0.5f * static_cast<float>(j % 5)),
            0.3f + 0.2f * static_cast<float>(j % 8)};
}
// 14 to 20 across towards the enemy and 3 to 4 upwards.
engine::Vec2 LaunchVelocity(int j, float towardsEnemy) {
    return {towardsEnemy * (14.f + static_cast<float>(j % 7)), 3.f + 0.5f * static_cast<float>(j % 3)};
}
// The side limit of 25 lies beyond the farthest spawn point at 24, so a projectile just launched
// is not relaunched at once, and inside the ground's edge at 40.
bool OutOfPlay(float x, float y) {
    return std::abs(x) > 25 || y < -1 || y > 20;
}

struct Tally {
    std::uint64_t overlaps = 0;  // stays, one per touching area-fighter pair per step
    std::uint64_t enters = 0;
};

// Expects only the measured part of the tally, with warm-up already subtracted. Overlaps become a
// mean per step, while enters stay a total.
void Report(benchmark::State& state, const char* name, const Tally& measured) {
    const double steps = static_cast<double>(state.iterations());
    state.counters["overlaps_per_step"] = static_cast<double>(measured.overlaps) / steps;
    state.counters["enters"] = static_cast<double>(measured.enters);
    std::printf("%s: %.2f overlaps per step, %llu enters in %.0f steps\n", name,
                static_cast<double>(measured.overlaps) / steps,
                static_cast<unsigned long long>(measured.enters), steps);
}

// ---- through the engine ------------------------------------------------------------------------

using engine::Node;
using engine::Rigidbody2D;
using engine::Vec2;

// Walks between its home and a point 4 units nearer the enemy, swapping target each time the step
// counter reaches the period. The fighter starting at -2.6 heads for 1.4, past the middle, which
// is what makes the front ranks push.
struct Fighter : engine::Component {
    Rigidbody2D* rb = nullptr;
    float home = 0, towardsEnemy = 1;
    int period = 150, count = 0;
    bool advancing = true;
    void FixedUpdate(float) override {
        if (++count == period) {
            count = 0;
            advancing = !advancing;
        }
        const float target = advancing ? home + 4 * towardsEnemy : home;
        // Only the sideways speed is replaced; the vertical speed is handed back as it was, so
        // that gravity and contacts keep their effect.
        rb->SetVelocity({ChaseSpeed(GetNode().LocalPosition().x, target), rb->Velocity().y});
    }
};

// Sits on the trigger's node and counts what the engine's hooks deliver. All areas write to the
// one tally of the scene, which has to be set before the first step.
struct Reach : engine::Component {
    Tally* tally = nullptr;
    void OnTriggerEnter2D(engine::Collider2D&) override { ++tally->enters; }
    void OnTriggerStay2D(engine::Collider2D&) override { ++tally->overlaps; }
};

struct Projectile : engine::Component {
    Rigidbody2D* rb = nullptr;
    int j = 0;
    float towardsEnemy = 1;
    void Launch() {
        GetNode().SetLocalPosition(ProjectileSpawn(j, towardsEnemy));
        GetNode().SetLocalRotation(0);
        // Old motion is cleared first, so that the impulse alone decides the new speed.
        rb->SetVelocity({});
        rb->SetAngularVelocity(0);
        // An impulse changes speed by impulse / mass, so multiplying by the mass yields exactly
        // the launch velocity. A 0.2 x 0.2 box of density 1 has mass 0.04; for j = 0 the impulse
        // (0.56, 0.12) gives speed (14, 3).
        rb->AddForce(LaunchVelocity(j, towardsEnemy) * rb->Mass(), engine::ForceMode2D::Impulse);
    }
    void FixedUpdate(float) override {
        const Vec2 p = GetNode().LocalPosition();
        if (OutOfPlay(p.x, p.y)) Launch();
    }
};

engine::BoxCollider2D* AddBox(Node* n, Vec2 size) {
    auto* box = n->AddComponent<engine::BoxCollider2D>();
    box->SetSize(size);
    box->SetFriction(kFriction);
    box->SetRestitution(0);
    box->SetDensity(kDensity);
    return box;
}

struct EngineScene {
    engine::Engine engine;
    Tally tally;

    EngineScene() {
        auto& world = engine.Module<engine::PhysicsWorld>();
        world.SetGravity({0, -9.8f});
        // Start with no layers meeting, so that the pairs in kMeetings are the only ones that do,
        // as in the raw scene's filter.
        world.Layers().SetAll(false);
        for (auto [a, b] : kMeetings) world.Layers().SetCollides(a, b, true);

        // Each object is put together inactive and activated once complete, as a pooled template
        // is, so that its shapes enter the world once, with their final settings.
        Node* ground = engine.CreateNode("Ground");
        ground->SetActive(false);
        ground->SetLocalPosition({0, -1});
        ground->SetLayer(kGroundLayer);
        // Centred at y = -1 and 2 high, so its top is at y = 0. Fighters 1.6 high placed at 0.8
        // therefore start standing on it.
        AddBox(ground, {80, 2});
        ground->SetActive(true);

        for (int side = 0; side < 2; ++side) {
            const float towardsEnemy = side == 0 ? 1.f : -1.f;
            for (int i = 0; i < kFightersPerSide; ++i) {
                Node* n = engine.CreateNode("Fighter");
                n->SetActive(false);
                n->SetLayer(side == 0 ? kFighterA : kFighterB);
                n->SetLocalPosition({HomeX(i, towardsEnemy), 0.8f});
                auto* rb = n->AddComponent<Rigidbody2D>();
                rb->SetUseAutoMass(true);
                rb->SetFreezeRotation(true);
                AddBox(n, {0.8f, 1.6f});
                auto* f = n->AddComponent<Fighter>();
                f->rb = rb;
                f->home = HomeX(i, towardsEnemy);
                f->towardsEnemy = towardsEnemy;
                f->period = TogglePeriod(i);

                Node* reach = n->CreateChild("Reach");
                reach->SetLayer(side == 0 ? kReachA : kReachB);
                auto* area = AddBox(reach, {1.0f, 0.9f});
                // The area is 1 wide, so it covers 0.4 to 1.4 in front of the fighter's centre,
                // starting right at the edge of its body.
                area->SetOffset({0.9f * towardsEnemy, 0});
                area->SetTrigger(true);
                reach->AddComponent<Reach>()->tally = &tally;
                n->SetActive(true);
            }
        }
        for (int j = 0; j < kProjectiles; ++j) {
            // Even numbers fly from the left and odd ones from the right, 50 each.
            const float towardsEnemy = j % 2 == 0 ? 1.f : -1.f;
            Node* n = engine.CreateNode("Projectile");
            n->SetActive(false);
            n->SetLayer(kProjectileLayer);
            auto* rb = n->AddComponent<Rigidbody2D>();
            rb->SetUseAutoMass(true);
            AddBox(n, {0.2f, 0.2f});
            auto* p = n->AddComponent<Projectile>();
            p->rb = rb;
            p->j = j;
            p->towardsEnemy = towardsEnemy;
            n->SetActive(true);
            // Comes after the box is added, since Launch reads the mass and auto mass derives it
            // from the shape.
            p->Launch();
        }
    }
};

void BM_BattlePhysicsScene(benchmark::State& state) {
    auto scene = std::make_unique<EngineScene>();
    for (int i = 0; i < kWarmUpSteps; ++i) scene->engine.Frame(kStep);
    // A copy, not a reference, so that it keeps the warm-up's counts while the scene's tally goes
    // on growing.
    const Tally before = scene->tally;
    for (auto _ : state) scene->engine.Frame(kStep);
    Report(state, "engine", {scene->tally.overlaps - before.overlaps, scene->tally.enters - before.enters});
}
BENCHMARK(BM_BattlePhysicsScene)->Iterations(kMeasuredSteps)->Unit(benchmark::kMicrosecond);

// ---- straight on Box2D -------------------------------------------------------------------------

struct RawScene : b2ContactFilter, b2ContactListener {
    b2World world{b2Vec2(0, -9.8f)};
    // One mask per layer, with bit b of meets[a] set when the two layers meet. Layer kFighterA
    // meets 0, 2, 4 and 5, giving 1 + 4 + 16 + 32 = 53.
    std::uint32_t meets[32] = {};
    Tally tally;
    // Box2D reports only the begin and end of a contact, so the stays that the engine's hook
    // delivers step by step are derived here from a running count.
    std::int64_t touching = 0;  // area-fighter pairs touching now

    struct RawFighter {
        b2Body* body;
        float home, towardsEnemy;
        int period, count = 0;
        bool advancing = true;
    };
    struct RawProjectile {
        b2Body* body;
        int j;
        float towardsEnemy;
    };
    std::vector<RawFighter> fighters;
    std::vector<RawProjectile> projectiles;
    // Respawns are put in place just before the step, where the engine applies moves made by hand,
    // so that both versions run the very same simulation.
    std::vector<std::pair<b2Body*, b2Vec2>> respawns;

    // The layer number itself is stored in the pointer-sized user data by Box; it is not an
    // address.
    static int LayerOf(b2Fixture* f) { return static_cast<int>(f->GetUserData().pointer); }
    // Replaces Box2D's own category and group test. For two fighters of side A, 53 >> 1 is 26,
    // whose lowest bit is 0, so they pass through each other; against side B, 53 >> 2 is 13 and
    // they meet. The order of the fixtures does not matter because the constructor sets both
    // directions.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return (meets[LayerOf(a)] >> LayerOf(b) & 1u) != 0;
    }
    // Contacts between solid boxes are ignored. Areas meet only enemy fighters, so each sensor
    // contact is one area-fighter pair.
    void BeginContact(b2Contact* c) override {
        if (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) {
            ++tally.enters;
            ++touching;
        }
    }
    // Must test the same condition as BeginContact, or the count of touching pairs would drift.
    void EndContact(b2Contact* c) override {
        if (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) --touching;
    }

    // SetAsBox takes half sizes, hence the divisions. CreateFixture clones the shape, so the local
    // one may go out of scope.
    b2Fixture* Box(b2Body* body, float w, float h, b2Vec2 center, int layer, bool sensor) {
        b2PolygonShape shape;
        shape.SetAsBox(w / 2, h / 2, center, 0);
        b2FixtureDef def;
        def.shape = &shape;
        def.friction = kFriction;
        def.restitution = 0;
        def.density = sensor ? 0 : kDensity;  // areas weigh nothing, as in the engine
        def.isSensor = sensor;
        def.userData.pointer = static_cast<std::uintptr_t>(layer);
        return body->CreateFixture(&def);
    }
    b2Body* Body(b2BodyType type, b2Vec2 at, bool fixedRotation) {
        b2BodyDef def;
        def.type = type;
        def.position = at;
        def.fixedRotation = fixedRotation;
        def.allowSleep = false;
        return world.CreateBody(&def);
    }
    // The velocity takes effect at once, but the new position is only queued for Step. The body
    // must have its box already, because the impulse is scaled by its mass.
    void Launch(RawProjectile& p) {
        const Vec2 at = ProjectileSpawn(p.j, p.towardsEnemy);
        respawns.push_back({p.body, b2Vec2(at.x, at.y)});
        p.body->SetLinearVelocity(b2Vec2(0, 0));
        p.body->SetAngularVelocity(0);
        const Vec2 v = LaunchVelocity(p.j, p.towardsEnemy) * p.body->GetMass();
        p.body->ApplyLinearImpulseToCenter(b2Vec2(v.x, v.y), true);
    }

    RawScene() {
        for (auto [a, b] : kMeetings) {
            meets[a] |= 1u << b;
            meets[b] |= 1u << a;
        }
        world.SetContactFilter(this);
        world.SetContactListener(this);
        world.SetAllowSleeping(false);
        world.SetContinuousPhysics(false);  // the engine's default: no body asks for continuous
        Box(Body(b2_staticBody, b2Vec2(0, -1), false), 80, 2, b2Vec2(0, 0), kGroundLayer, false);
        for (int side = 0; side < 2; ++side) {
            const float towardsEnemy = side == 0 ? 1.f : -1.f;
            for (int i = 0; i < kFightersPerSide; ++i) {
                b2Body* body = Body(b2_dynamicBody, b2Vec2(HomeX(i, towardsEnemy), 0.8f), true);
                Box(body, 0.8f, 1.6f, b2Vec2(0, 0), side == 0 ? kFighterA : kFighterB, false);
                // A second fixture on the fighter's own body does the work of the engine scene's
                // child node, with the same size and offset.
                Box(body, 1.0f, 0.9f, b2Vec2(0.9f * towardsEnemy, 0), side == 0 ? kReachA : kReachB, true);
                fighters.push_back({body, HomeX(i, towardsEnemy), towardsEnemy, TogglePeriod(i)});
            }
        }
        for (int j = 0; j < kProjectiles; ++j) {
            b2Body* body = Body(b2_dynamicBody, b2Vec2(0, 0), false);
            Box(body, 0.2f, 0.2f, b2Vec2(0, 0), kProjectileLayer, false);
            projectiles.push_back({body, j, j % 2 == 0 ? 1.f : -1.f});
            Launch(projectiles.back());
        }
    }

    // Sets the fighters' speeds, queues relaunches, applies them, then steps the world and counts
    // the pairs touching afterwards. This repeats by hand what the FixedUpdate methods do in the
    // engine scene.
    void Step() {
        for (RawFighter& f : fighters) {
            if (++f.count == f.period) {
                f.count = 0;
                f.advancing = !f.advancing;
            }
            const float target = f.advancing ? f.home + 4 * f.towardsEnemy : f.home;
            const b2Vec2 v = f.body->GetLinearVelocity();
            f.body->SetLinearVelocity(b2Vec2(ChaseSpeed(f.body->GetPosition().x, target), v.y));
        }
        for (RawProjectile& p : projectiles) {
            const b2Vec2 at = p.body->GetPosition();
            if (OutOfPlay(at.x, at.y)) Launch(p);
        }
        for (auto [body, at] : respawns) body->SetTransform(at, 0);
        // Pairs up the moved boxes with their new surroundings before stepping. The world hands
        // out its contact manager as const, hence the cast.
        if (!respawns.empty()) const_cast<b2ContactManager&>(world.GetContactManager()).FindNewContacts();
        // Without this, old respawns would be applied again on each later step.
        respawns.clear();
        world.Step(kStep, 8, 3);
        // Adds one stay per touching pair: 12 pairs touching for 100 steps add 1,200.
        tally.overlaps += static_cast<std::uint64_t>(touching);
    }
};

void BM_BattlePhysicsSceneBox2DOnly(benchmark::State& state) {
    auto scene = std::make_unique<RawScene>();
    for (int i = 0; i < kWarmUpSteps; ++i) scene->Step();
    const Tally before = scene->tally;
    for (auto _ : state) scene->Step();
    Report(state, "box2d only",
           {scene->tally.overlaps - before.overlaps, scene->tally.enters - before.enters});
}
// The same fixed number of steps as the engine version, so times and counts can be set side by
// side.
BENCHMARK(BM_BattlePhysicsSceneBox2DOnly)->Iterations(kMeasuredSteps)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
