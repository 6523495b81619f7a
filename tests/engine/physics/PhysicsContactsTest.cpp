#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "PhysicsTestScene.h"
#include "engine/core/Log.h"
#include "engine/physics/LayerMatrix.h"

namespace {

using namespace physics_test;

// A body slides through a trigger: one enter, a stay at every step of the overlap, one exit, then
// nothing; both sides hear every hook.
TEST(PhysicsContactsTest, TriggerEntersOnceStaysEveryStepAndExitEndsTheStays) {
    Scene s;
    s.world.SetGravity({0, 0});
    auto* area = s.StaticBox("Area", {0, 0}, {1, 1}, true);
    auto* areaLog = area->GetNode().AddComponent<ContactLog>();
    auto* mover = s.BodyBox("Mover", {-2, 0}, {0.5f, 0.5f});
    auto* moverLog = mover->GetNode().AddComponent<ContactLog>();
    mover->SetVelocity({5, 0});  // 0.1 per step: crosses the area in about 17 steps
    s.Steps(60);

    for (ContactLog* log : {areaLog, moverLog}) {
        SCOPED_TRACE(log->GetNode().Name());
        ASSERT_EQ(log->Count("enter"), 1);
        ASSERT_EQ(log->Count("exit"), 1);
        const std::uint64_t entered = log->Steps("enter")[0];
        const std::uint64_t left = log->Steps("exit")[0];
        ASSERT_GT(left, entered + 10);
        // Exactly one stay per step from the entering step up to the step before the exit.
        std::vector<std::uint64_t> expected;
        for (std::uint64_t st = entered; st < left; ++st) expected.push_back(st);
        EXPECT_EQ(log->Steps("stay"), expected);
        EXPECT_EQ(log->Count("collision"), 0);  // a trigger pushes nothing and reports no collision
    }
    EXPECT_EQ(areaLog->entries.front().other, "Mover");
    EXPECT_EQ(moverLog->entries.front().other, "Area");
    EXPECT_NEAR(mover->Velocity().x, 5, 1e-5);
}

TEST(PhysicsContactsTest, CollisionEnterReachesBothSidesOnceWithTheirOwnView) {
    Scene s;
    auto* ground = s.Ground();
    auto* groundLog = ground->GetNode().AddComponent<ContactLog>();
    auto* box = s.BodyBox("Box", {0, 2}, {1, 1});
    auto* boxLog = box->GetNode().AddComponent<ContactLog>();
    s.Steps(100);  // falls, lands, rests

    ASSERT_EQ(boxLog->collisions.size(), 1u);
    ASSERT_EQ(groundLog->collisions.size(), 1u);
    const auto& mine = boxLog->collisions[0];
    const auto& theirs = groundLog->collisions[0];
    EXPECT_EQ(mine.collider, ground);
    EXPECT_EQ(mine.rigidbody, nullptr);
    EXPECT_EQ(mine.ownRigidbody, box);
    EXPECT_EQ(theirs.collider, box->GetNode().GetComponent<BoxCollider2D>());
    EXPECT_EQ(theirs.rigidbody, box);
    // Normals point at the receiving side: up into the box, down into the ground.
    EXPECT_NEAR(mine.normal.y, 1, 1e-4);
    EXPECT_NEAR(theirs.normal.y, -1, 1e-4);
    // The box fell at about sqrt(2 g 1.5) m/s; seen from the box the ground comes up at it.
    EXPECT_GT(mine.relativeVelocity.y, 4.5f);
    EXPECT_LT(theirs.relativeVelocity.y, -4.5f);
    EXPECT_EQ(mine.contactCount, 2);  // a flat face on a flat face
    for (int i = 0; i < mine.contactCount; ++i) EXPECT_NEAR(mine.contacts[i].point.y, 0, 0.05);
    EXPECT_NEAR(box->GetNode().WorldPosition().y, 0.5, 0.02);
}

// Which pairs of layers meet, through triggers and through solid bodies. Layers past 15 catch a
// filter squeezed into Box2D's 16 category bits.
TEST(PhysicsContactsTest, LayerMatrixDecidesWhichLayersMeet) {
    struct Case {
        const char* name;
        bool solid;  // a falling box on a ground, else a body in a trigger
        int layerA, layerB;
        std::vector<std::pair<int, int>> apart;
        bool meet;
    };
    const std::vector<Case> cases = {
        {"default meets", false, 0, 0, {}, true},
        {"pair set apart", false, 16, 17, {{16, 17}}, false},
        {"symmetric", false, 17, 16, {{16, 17}}, false},
        {"high pair leaves low layers alone", false, 0, 1, {{16, 17}}, true},
        {"set apart from itself", false, 31, 31, {{31, 31}}, false},
        {"other pair unaffected", false, 8, 9, {{7, 9}, {8, 10}}, true},
        {"dead layer", false, 15, 8, {{15, 8}}, false},
        {"solid lands", true, 16, 3, {{3, 17}}, true},
        {"solid falls through", true, 17, 3, {{3, 17}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        for (auto [a, b] : c.apart) s.world.Layers().SetCollides(a, b, false);
        if (c.solid) {
            s.Ground(c.layerB);
            auto* box = s.BodyBox("Box", {0, 0.6f}, {1, 1}, c.layerA);
            s.Steps(50);
            EXPECT_EQ(box->GetNode().WorldPosition().y > 0.4f, c.meet) << box->GetNode().WorldPosition().y;
        } else {
            s.world.SetGravity({0, 0});
            auto* log =
                s.StaticBox("Area", {0, 0}, {2, 2}, true, c.layerA)->GetNode().AddComponent<ContactLog>();
            s.BodyBox("Body", {0, 0}, {1, 1}, c.layerB);
            s.Steps(3);
            EXPECT_EQ(log->Count("enter"), c.meet ? 1 : 0);
            EXPECT_EQ(log->Count("stay"), c.meet ? 3 : 0);
        }
    }
}

TEST(LayerMatrixTest, LayersOutsideTheTableAreRefusedAndChangeNothing) {
    engine::LayerMatrix m;
    m.SetCollides(3, 4, false);
    const auto version = m.Version();
    engine::log::Capture capture;
    for (auto [a, b] : {std::pair{-1, 0}, {0, 32}, {32, 32}, {1000, -5}}) {
        SCOPED_TRACE(testing::Message() << a << "," << b);
        m.SetCollides(a, b, false);
        EXPECT_FALSE(m.Collides(a, b));
    }
    EXPECT_EQ(capture.ErrorCount(), 8u);
    EXPECT_EQ(m.Version(), version);
    for (int a = 0; a < engine::LayerMatrix::kLayers; ++a)
        for (int b = 0; b < engine::LayerMatrix::kLayers; ++b)
            EXPECT_EQ(m.Collides(a, b), !((a == 3 && b == 4) || (a == 4 && b == 3))) << a << "," << b;
}

TEST(PhysicsContactsTest, MatrixChangedAtRunTimeAppliesToExistingContacts) {
    Scene s;
    s.world.SetGravity({0, 0});
    auto* log = s.StaticBox("Area", {0, 0}, {2, 2}, true, 8)->GetNode().AddComponent<ContactLog>();
    s.BodyBox("Body", {0, 0}, {1, 1}, 7);
    s.Steps(2);
    s.world.Layers().SetCollides(7, 8, false);
    s.Steps(2);
    EXPECT_EQ(log->Steps("exit"), std::vector<std::uint64_t>{3});
    s.world.Layers().SetCollides(8, 7, true);
    s.Steps(1);
    EXPECT_EQ(log->Steps("enter"), (std::vector<std::uint64_t>{1, 5}));
}

// A fighter that dies moves to layer 15, which meets nothing: it leaves every area at the next
// step, whether moved between frames or from inside a hook, and comes back when moved back.
TEST(PhysicsContactsTest, MovingToAnIsolatedLayerEndsAllContactsAtTheNextStep) {
    for (bool fromHook : {false, true}) {
        SCOPED_TRACE(fromHook ? "from a hook" : "between frames");
        Scene s;
        s.world.SetGravity({0, 0});
        for (int l = 0; l < 32; ++l) s.world.Layers().SetCollides(15, l, false);
        auto* areaA = s.StaticBox("AreaA", {0, 0}, {2, 2}, true, 8)->GetNode().AddComponent<ContactLog>();
        auto* areaB = s.StaticBox("AreaB", {0.5f, 0}, {2, 2}, true, 10)->GetNode().AddComponent<ContactLog>();
        auto* fighter = s.BodyBox("Fighter", {0, 0}, {0.8f, 1.6f}, 7);
        auto* fighterLog = fighter->GetNode().AddComponent<ContactLog>();
        s.Steps(3);
        ASSERT_EQ(fighterLog->Count("stay"), 6);

        struct Killer : engine::Component {
            bool armed = true;
            void OnTriggerStay2D(Collider2D& other) override {
                if (!armed) return;
                armed = false;
                other.GetNode().SetLayer(15);
            }
        };
        if (fromHook)
            areaA->GetNode().AddComponent<Killer>();
        else
            fighter->GetNode().SetLayer(15);
        s.Steps(1);  // step 4: the hook (if any) moves it; the change reaches the world after the round
        const std::uint64_t exitStep = fromHook ? 5 : 4;
        if (fromHook) s.Steps(1);
        for (ContactLog* log : {areaA, areaB}) {
            EXPECT_EQ(log->Steps("exit"), std::vector<std::uint64_t>{exitStep});
            EXPECT_EQ(log->Steps("stay").back(), exitStep - 1);
        }
        EXPECT_EQ(fighterLog->Count("exit"), 2);
        s.Steps(5);
        EXPECT_EQ(fighterLog->Steps("stay").back(), exitStep - 1);
        EXPECT_EQ(areaA->Count("enter"), 1);

        fighter->GetNode().SetLayer(7);
        s.Steps(1);
        EXPECT_EQ(fighterLog->Count("enter"), 4);
        EXPECT_EQ(fighterLog->Steps("enter").back(), s.world.StepCount());
    }
}

// Hooks that destroy nodes, at once or at the end of the frame, their own or the other side's.
TEST(PhysicsContactsTest, DestroyingNodesInsideHooksIsSafe) {
    enum class Act { DestroyOther, FreeOtherNow, DestroySelf, FreeSelfNow };
    struct Actor : engine::Component {
        Act act{};
        int* count = nullptr;
        void OnTriggerEnter2D(Collider2D& other) override {
            ++*count;
            switch (act) {
                case Act::DestroyOther:
                    other.GetNode().Destroy();
                    break;
                case Act::FreeOtherNow:
                    other.GetNode().DetachFromParent().reset();
                    break;
                case Act::DestroySelf:
                    GetNode().Destroy();
                    break;
                case Act::FreeSelfNow:
                    GetNode().DetachFromParent().reset();
                    break;  // frees this hook's owner
            }
        }
        void OnTriggerStay2D(Collider2D&) override { ++*count; }
    };
    struct Listener : engine::Component {
        int* count = nullptr;
        void OnTriggerEnter2D(Collider2D&) override { ++*count; }
        void OnTriggerStay2D(Collider2D&) override { ++*count; }
        void OnTriggerExit2D(Collider2D&) override { ++*count; }
    };

    for (Act act : {Act::DestroyOther, Act::FreeOtherNow, Act::DestroySelf, Act::FreeSelfNow}) {
        SCOPED_TRACE(static_cast<int>(act));
        Scene s;
        s.world.SetGravity({0, 0});
        int areaHooks = 0, bodyHooks = 0;
        auto* area = s.StaticBox("Area", {0, 0}, {2, 2}, true);
        auto* actor = area->GetNode().AddComponent<Actor>();
        actor->act = act;
        actor->count = &areaHooks;
        auto* body = s.BodyBox("Body", {0, 0}, {1, 1});
        body->GetNode().AddComponent<Listener>()->count = &bodyHooks;
        engine::Weak<Node> areaNode(&area->GetNode()), bodyNode(&body->GetNode());
        s.Steps(1);
        if (act == Act::FreeOtherNow || act == Act::FreeSelfNow) {
            // A node freed at once takes the rest of the round with it; only an enter delivered
            // before the hook may have reached the other side.
            EXPECT_EQ(areaHooks, 1);
            EXPECT_LE(bodyHooks, 1);
        } else {
            EXPECT_EQ(areaHooks, 2);  // enter and stay: the destroy waits for the end of the frame
            EXPECT_EQ(bodyHooks, 2);
        }
        const bool otherDies = act == Act::DestroyOther || act == Act::FreeOtherNow;
        EXPECT_EQ(static_cast<bool>(bodyNode), !otherDies);
        EXPECT_EQ(static_cast<bool>(areaNode), otherDies);
        // The survivor is alone from now on: no exit from a partner that is gone, no stays.
        const int areaBefore = areaHooks, bodyBefore = bodyHooks;
        s.Steps(10);
        EXPECT_EQ(areaHooks, areaBefore);
        EXPECT_EQ(bodyHooks, bodyBefore);
    }
}

// A hook that takes a body out (a pooled fighter returned) does not disturb the rest of the round:
// every other body still gets its stay, and the exit comes at the next step.
TEST(PhysicsContactsTest, ChangesInsideAHookWaitForTheEndOfTheRound) {
    struct Remover : engine::Component {
        bool armed = false;
        std::string removed;
        void OnTriggerStay2D(Collider2D& other) override {
            if (!armed) return;
            armed = false;
            removed = other.GetNode().Name();
            other.GetNode().SetActive(false);
        }
    };
    Scene s;
    s.world.SetGravity({0, 0});
    auto* area = s.StaticBox("Area", {0, 0}, {6, 2}, true);
    auto* log = area->GetNode().AddComponent<ContactLog>();
    auto* remover = area->GetNode().AddComponent<Remover>();
    for (int i = 0; i < 4; ++i) s.BodyBox("B" + std::to_string(i), {-2.f + 1.2f * i, 0}, {0.5f, 0.5f});
    s.Steps(2);
    remover->armed = true;
    s.Steps(1);
    auto staysAt = [&](std::uint64_t step) {
        int n = 0;
        for (auto& e : log->entries) n += e.kind == "stay" && e.step == step;
        return n;
    };
    EXPECT_EQ(staysAt(3), 4);
    EXPECT_EQ(log->Count("exit"), 0);
    s.Steps(1);
    EXPECT_EQ(log->Count("exit", remover->removed), 1);
    EXPECT_EQ(log->Steps("exit"), std::vector<std::uint64_t>{4});
    EXPECT_EQ(staysAt(4), 3);
}

// Bodies made inside a hook join the world after the round and meet others from the next step.
TEST(PhysicsContactsTest, BodiesCreatedInsideAHookJoinAfterTheRound) {
    struct Spawner : engine::Component {
        std::vector<ContactLog*> spawned;
        void OnTriggerEnter2D(Collider2D&) override {
            Node* n = GetEngine()->CreateNode("Spawned");
            n->SetLocalPosition({1, 0});  // inside the area, clear of the body
            n->AddComponent<Rigidbody2D>()->AddForce({0, 3}, engine::ForceMode2D::Impulse);
            n->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
            spawned.push_back(n->AddComponent<ContactLog>());
        }
    };
    Scene s;
    s.world.SetGravity({0, 0});
    auto* area = s.StaticBox("Area", {0, 0}, {3, 3}, true);
    auto* spawner = area->GetNode().AddComponent<Spawner>();
    s.BodyBox("Body", {0, 0}, {1, 1});
    s.Steps(1);
    ASSERT_EQ(spawner->spawned.size(), 1u);
    EXPECT_EQ(spawner->spawned[0]->Count("enter"), 0);  // not in the world during the round it was made in
    s.Steps(1);
    EXPECT_EQ(spawner->spawned[0]->Steps("enter"), std::vector<std::uint64_t>{2});
    ASSERT_EQ(spawner->spawned.size(), 2u);  // the area met it and spawned again
    // The push given at creation arrived with the body (mass 1: 3 m/s).
    auto* rb = spawner->spawned[0]->GetNode().GetComponent<Rigidbody2D>();
    EXPECT_NEAR(rb->Velocity().y, 3, 1e-5);
}

// From the collider in a hook to its node, to a component above it, and to its body.
TEST(PhysicsContactsTest, ColliderLeadsToItsNodeOwnerAndBody) {
    struct Owner : engine::Component {};
    struct Probe : engine::Component {
        Node* node = nullptr;
        Owner* owner = nullptr;
        Rigidbody2D* body = nullptr;
        void OnTriggerEnter2D(Collider2D& other) override {
            node = &other.GetNode();
            owner = other.GetComponentInParent<Owner>();
            body = other.AttachedRigidbody();
        }
    };
    Scene s;
    s.world.SetGravity({0, 0});
    auto* probe = s.StaticBox("Area", {3, 0}, {1, 1}, true)->GetNode().AddComponent<Probe>();
    Node* fighter = s.MakeNode("Fighter", {0, 0});
    auto* owner = fighter->AddComponent<Owner>();
    auto* rb = fighter->AddComponent<Rigidbody2D>();
    Node* body = s.MakeNode("Body", {0, 0}, 0, fighter);
    // A mirrored body puts the area's offset on the other side: (-3, 0) local is +3 in the world.
    body->SetLocalScale({-1, 1});
    Node* reach = s.MakeNode("AttackArea", {0, 0}, 0, body);
    auto* reachBox = reach->AddComponent<BoxCollider2D>();
    reachBox->SetOffset({-3, 0});
    reachBox->SetSize({0.5f, 0.5f});
    EXPECT_EQ(reachBox->AttachedRigidbody(), rb);
    s.Steps(1);
    EXPECT_EQ(probe->node, reach);
    EXPECT_EQ(probe->owner, owner);
    EXPECT_EQ(probe->body, rb);
}

}  // namespace
