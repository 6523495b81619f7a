#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "PhysicsTestScene.h"
#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"

namespace {

using namespace physics_test;
using engine::ForceMode2D;

// A knock-back: one impulse on a resting body with gravity gives an arc that lands on the ground.
TEST(PhysicsBodiesTest, KnockBackArcsAndLandsOnStaticGround) {
    Scene s;
    s.world.SetGravity({0, -9.8f});
    s.Ground();
    auto* fighter = s.BodyBox("Fighter", {0, 0.8f}, {0.8f, 1.6f});
    fighter->SetMass(2);
    fighter->SetFreezeRotation(true);
    auto* log = fighter->GetNode().AddComponent<ContactLog>();
    Node& node = fighter->GetNode();
    s.Steps(10);
    const float restY = node.WorldPosition().y;
    ASSERT_NEAR(restY, 0.8f, 0.02f);
    ASSERT_EQ(log->Count("collision"), 1);

    fighter->AddForce({2 * 3.f, 2 * 5.f}, ForceMode2D::Impulse);  // 3 m/s away, 5 m/s up
    EXPECT_NEAR(fighter->Velocity().y, 5, 1e-4);
    float peak = restY, lastX = node.WorldPosition().x;
    std::uint64_t peakStep = 0;
    for (int i = 0; i < 150; ++i) {
        s.Steps(1);
        const Vec2 p = node.WorldPosition();
        EXPECT_EQ(p, fighter->Position());  // the node follows its body after every step
        EXPECT_GE(p.x, lastX);
        lastX = p.x;
        if (p.y > peak) {
            peak = p.y;
            peakStep = s.world.StepCount();
        }
    }
    EXPECT_NEAR(peak - restY, 5 * 5 / (2 * 9.8f), 0.07f);
    EXPECT_NEAR(node.WorldPosition().y, restY, 0.01f);
    EXPECT_NEAR(fighter->Velocity().y, 0, 1e-3);
    EXPECT_GT(node.WorldPosition().x, 3.f);  // about 3 m of flight plus the slide
    EXPECT_EQ(node.LocalRotation(), 0);      // landing friction could not tip it over
    ASSERT_EQ(log->collisions.size(), 2u);   // the landing
    EXPECT_GT(log->Steps("collision")[1], peakStep);
    EXPECT_NEAR(log->collisions[1].normal.y, 1, 1e-3);
}

TEST(PhysicsBodiesTest, BodyTypeSwitchesAtRunTime) {
    struct Case {
        const char* name;
        BodyType2D from, to;
    };
    for (const Case& c : {Case{"static to dynamic", BodyType2D::Static, BodyType2D::Dynamic},
                          Case{"dynamic to static", BodyType2D::Dynamic, BodyType2D::Static},
                          Case{"dynamic to kinematic", BodyType2D::Dynamic, BodyType2D::Kinematic}}) {
        SCOPED_TRACE(c.name);
        Scene s;
        auto* rb = s.BodyBox("Body", {0, 5}, {1, 1}, 0, c.from);
        Node& node = rb->GetNode();
        s.Steps(10);
        const float before = node.WorldPosition().y;
        const float speed = rb->Velocity().y;
        EXPECT_EQ(before == 5, c.from == BodyType2D::Static);
        rb->SetBodyType(c.to);
        s.Steps(20);
        const float after = node.WorldPosition().y;
        switch (c.to) {
            case BodyType2D::Dynamic:  // 0.4 s of free fall
                EXPECT_NEAR(before - after, 0.5f * 9.81f * 0.4f * 0.4f, 0.05f);
                break;
            case BodyType2D::Static:
                EXPECT_EQ(after, before);
                EXPECT_EQ(rb->Velocity(), Vec2{});
                break;
            case BodyType2D::Kinematic:  // keeps its speed, feels no gravity
                EXPECT_NEAR(rb->Velocity().y, speed, 1e-5);
                EXPECT_NEAR(after - before, speed * 0.4f, 1e-3);
                break;
        }
    }
}

// A chest item: made dynamic and pushed from inside a contact hook. Both wait for the end of the
// round and arrive together, the push on the now dynamic body.
TEST(PhysicsBodiesTest, SwitchAndPushInsideAHookArriveAfterTheRound) {
    struct Opener : engine::Component {
        Rigidbody2D* item = nullptr;
        void OnTriggerEnter2D(Collider2D&) override {
            item->SetBodyType(BodyType2D::Dynamic);
            item->AddForce({0, 5}, ForceMode2D::Impulse);
        }
    };
    Scene s;
    auto* item = s.BodyBox("Item", {5, 5}, {0.5f, 0.5f}, 0, BodyType2D::Static);
    s.StaticBox("Chest", {0, 0}, {2, 2}, true)->GetNode().AddComponent<Opener>()->item = item;
    s.world.SetGravity({0, 0});
    s.BodyBox("Player", {0, 0}, {1, 1});
    s.Steps(1);
    EXPECT_EQ(item->BodyType(), BodyType2D::Dynamic);
    EXPECT_NEAR(item->Velocity().y, 5, 1e-5);
    EXPECT_EQ(item->GetNode().WorldPosition().y, 5);  // no step has moved it yet
    s.Steps(1);
    EXPECT_NEAR(item->GetNode().WorldPosition().y, 5.1f, 1e-4);
}

// A pooled fighter: its bodies leave the world while it is inactive and come back, at rest, where
// the node is when it is reused.
TEST(PhysicsBodiesTest, DeactivatedBodiesLeaveTheWorldAndComeBackAtRest) {
    Scene s;
    auto* areaLog = s.StaticBox("Area", {0, 0}, {20, 20}, true)->GetNode().AddComponent<ContactLog>();
    Node* fighter = s.MakeNode("Fighter", {0, 3});
    auto* rb = fighter->AddComponent<Rigidbody2D>();
    Node* body = s.MakeNode("Body", {0, 0}, 0, fighter);
    body->AddComponent<BoxCollider2D>()->SetSize({0.8f, 1.6f});
    auto* bodyLog = body->AddComponent<ContactLog>();
    s.Steps(10);
    ASSERT_EQ(areaLog->Count("enter"), 1);
    ASSERT_LT(rb->Velocity().y, -1.5f);

    fighter->SetActive(false);
    const Vec2 parked = fighter->WorldPosition();
    s.Steps(20);
    EXPECT_EQ(areaLog->Steps("exit"), std::vector<std::uint64_t>{11});
    EXPECT_EQ(areaLog->Steps("stay").back(), 10u);
    EXPECT_EQ(fighter->WorldPosition(), parked);
    EXPECT_EQ(bodyLog->Count("exit"), 0);  // an inactive node hears nothing

    fighter->SetLocalPosition({2, 1});
    fighter->SetActive(true);
    s.Steps(1);
    EXPECT_NEAR(rb->Velocity().y, -9.81f * 0.02f, 1e-4);  // fresh fall, not the old speed
    EXPECT_NEAR(fighter->WorldPosition().x, 2, 1e-6);
    EXPECT_NEAR(fighter->WorldPosition().y, 1 - 9.81f * 0.02f * 0.02f, 1e-5);
    EXPECT_EQ(areaLog->Steps("enter"), (std::vector<std::uint64_t>{1, 31}));
    EXPECT_EQ(bodyLog->Count("enter"), 2);
}

TEST(PhysicsBodiesTest, NodesMovedByHandMoveTheirBodies) {
    Scene s;
    s.world.SetGravity({0, 0});
    auto* rb = s.BodyBox("Body", {0, 0}, {1, 1});
    auto* area = s.StaticBox("Area", {5, 0}, {1, 1}, true);
    auto* log = area->GetNode().AddComponent<ContactLog>();
    s.Steps(2);
    ASSERT_EQ(log->Count("enter"), 0);

    // A static area moved onto a body that does not move meets it in the very next step.
    area->GetNode().SetLocalPosition({0.2f, 0});
    s.Steps(1);
    EXPECT_EQ(log->Steps("enter"), std::vector<std::uint64_t>{3});

    // A body put elsewhere by hand keeps its velocity.
    rb->SetVelocity({1, 0});
    rb->GetNode().SetWorldPosition({10, 0});
    s.Steps(1);
    EXPECT_EQ(log->Steps("exit"), std::vector<std::uint64_t>{4});
    EXPECT_NEAR(rb->GetNode().WorldPosition().x, 10.02f, 1e-5);
    EXPECT_NEAR(rb->Velocity().x, 1, 1e-5);

    // A collider on a child node follows the child's moves relative to the body.
    Node* carrier = s.MakeNode("Carrier", {20, 0});
    carrier->AddComponent<Rigidbody2D>();
    Node* reach = s.MakeNode("Reach", {0, 0}, 0, carrier);
    reach->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
    auto* farLog = s.StaticBox("Far", {23, 0}, {1, 1}, true)->GetNode().AddComponent<ContactLog>();
    s.Steps(1);
    ASSERT_EQ(farLog->Count("enter"), 0);
    reach->SetLocalPosition({3, 0});
    s.Steps(1);
    EXPECT_EQ(farLog->Count("enter", "Reach"), 1);
}

// An attack area resized at run time keeps the contacts it still covers and reports only the changes.
TEST(PhysicsBodiesTest, ResizedAreaReportsOnlyWhatComesInOrFallsOut) {
    Scene s;
    s.world.SetGravity({0, 0});
    Node* fighter = s.MakeNode("Fighter", {0, 0});
    fighter->AddComponent<Rigidbody2D>();
    Node* areaNode = s.MakeNode("AttackArea", {0, 0}, 0, fighter);
    auto* area = areaNode->AddComponent<BoxCollider2D>();
    area->SetTrigger(true);
    area->SetSize({1, 0.9f});
    area->SetOffset({0.9f, 0});
    auto* log = areaNode->AddComponent<ContactLog>();
    s.BodyBox("Near", {1.2f, 0}, {0.4f, 0.4f}, 0, BodyType2D::Kinematic);
    s.BodyBox("Far", {3, 0}, {0.4f, 0.4f}, 0, BodyType2D::Kinematic);
    s.Steps(2);
    ASSERT_EQ(log->Count("enter", "Near"), 1);
    ASSERT_EQ(log->Count("enter", "Far"), 0);

    area->SetSize({5, 0.9f});  // a longer reach
    area->SetOffset({2.5f, 0});
    s.Steps(2);
    EXPECT_EQ(log->Count("enter", "Near"), 1);
    EXPECT_EQ(log->Count("exit", "Near"), 0);
    EXPECT_EQ(log->Count("stay", "Near"), 4);
    EXPECT_EQ(log->Count("enter", "Far"), 1);

    area->SetOffset({0, 10});  // out of reach: everything leaves at the next step
    s.Steps(1);
    EXPECT_EQ(log->Count("exit"), 2);
    EXPECT_EQ(log->Steps("exit"), (std::vector<std::uint64_t>{5, 5}));
}

TEST(PhysicsBodiesTest, MassComesFromTheSettingOrFromDensity) {
    struct Case {
        const char* name;
        bool autoMass;
        float density;
        bool withTrigger;
        float mass;
    };
    for (const Case& c :
         {Case{"set mass", false, 1, false, 2}, Case{"set mass ignores density", false, 5, false, 2},
          Case{"density x area", true, 3, false, 6}, Case{"triggers weigh nothing", true, 1, true, 2}}) {
        SCOPED_TRACE(c.name);
        Scene s;
        s.world.SetGravity({0, 0});
        Node* n = s.MakeNode("Body", {0, 0});
        auto* rb = n->AddComponent<Rigidbody2D>();
        rb->SetUseAutoMass(c.autoMass);
        if (!c.autoMass) rb->SetMass(2);
        auto* box = n->AddComponent<BoxCollider2D>();
        box->SetSize({1, 2});
        box->SetDensity(c.density);
        if (c.withTrigger) {
            auto* t = n->AddComponent<BoxCollider2D>();
            t->SetSize({4, 4});
            t->SetTrigger(true);
        }
        EXPECT_NEAR(rb->Mass(), c.mass, 1e-4);
        rb->AddForce({6, 0}, ForceMode2D::Impulse);
        EXPECT_NEAR(rb->Velocity().x, 6 / c.mass, 1e-4);
        rb->SetVelocity({});
        rb->AddForce({6 / 0.02f, 0});  // a force acts over one step
        s.Steps(2);
        EXPECT_NEAR(rb->Velocity().x, 6 / c.mass, 1e-3);
    }
}

// A fast, small body shot at a thin wall: discrete steps jump over it, a continuous body stops.
TEST(PhysicsBodiesTest, ContinuousBodiesDoNotPassThroughThinWalls) {
    for (bool continuous : {false, true}) {
        SCOPED_TRACE(continuous ? "continuous" : "discrete");
        Scene s;
        s.world.SetGravity({0, 0});
        s.StaticBox("Wall", {1, 0}, {0.1f, 4});
        auto* shot = s.BodyBox("Shot", {0, 0}, {0.1f, 0.1f});
        shot->SetContinuous(continuous);
        shot->SetVelocity({150, 0});  // 3 m a step
        s.Steps(3);
        EXPECT_EQ(shot->GetNode().WorldPosition().x < 1, continuous) << shot->GetNode().WorldPosition().x;
    }
}

// Bad numbers from a template are logged with the node's path and replaced by safe ones.
TEST(PhysicsBodiesTest, BadSizesAndMassAreLoggedAndReplaced) {
    Scene s;
    s.world.SetGravity({0, 0});
    engine::log::Capture cap;
    auto* rb = s.BodyBox("Crate", {0, 0}, {1, 1});
    auto* box = rb->GetNode().GetComponent<BoxCollider2D>();
    box->SetSize({-1, 2});
    rb->SetMass(0);
    EXPECT_EQ(cap.ErrorCount(), 2u);
    EXPECT_EQ(cap.Count("\"Crate\""), 2u);
    EXPECT_EQ(box->Size(), (Vec2{1, 2}));  // the sign dropped
    EXPECT_GT(rb->Mass(), 0);
    // Still a working body, 2 high: it reaches an area 0.8 to 1 above its centre.
    auto* log = s.StaticBox("Above", {0, 0.9f}, {1, 0.2f}, true)->GetNode().AddComponent<ContactLog>();
    s.Steps(1);
    EXPECT_EQ(log->Count("enter", "Crate"), 1);
}

// A collider joins the body above it however that comes about: moved under it, or the body added
// after the collider.
TEST(PhysicsBodiesTest, ColliderJoinsTheBodyThatComesAboveIt) {
    for (bool reparent : {true, false}) {
        SCOPED_TRACE(reparent ? "re-parented" : "body added later");
        Scene s;
        auto* catcher = s.StaticBox("Catcher", {0, -2}, {10, 1}, true)->GetNode().AddComponent<ContactLog>();
        Node* carrier = s.MakeNode("Carrier", {0, 5});
        Node* item = s.MakeNode("Item", {0, 0}, 0, reparent ? s.MakeNode("Shelf", {0, 5}) : carrier);
        auto* box = item->AddComponent<BoxCollider2D>();
        box->SetSize({0.5f, 0.5f});
        Rigidbody2D* rb = reparent ? carrier->AddComponent<Rigidbody2D>() : nullptr;
        s.Steps(1);
        ASSERT_EQ(box->AttachedRigidbody(), nullptr);
        ASSERT_EQ(item->WorldPosition().y, 5);  // a static shape until then

        if (reparent)
            item->SetParent(carrier, true);
        else
            rb = carrier->AddComponent<Rigidbody2D>();
        EXPECT_EQ(box->AttachedRigidbody(), rb);
        s.Steps(80);  // falls about 8 m, through the catcher; two static shapes would never meet
        EXPECT_EQ(catcher->Count("enter", "Item"), 1);
        EXPECT_EQ(catcher->Count("exit", "Item"), 1);
    }
}

// A scene of stacked, thrown and triggering bodies, run for 1,000 steps.
std::vector<float> RunScene(float timeScale) {
    struct Pusher : engine::Component {
        void OnTriggerStay2D(Collider2D& other) override {
            if (auto* rb = other.AttachedRigidbody()) rb->AddForce({0, 12});
        }
    };
    Scene s;
    s.Ground();
    s.StaticBox("Lift", {0, 1}, {3, 2}, true)->GetNode().AddComponent<Pusher>();
    std::vector<Rigidbody2D*> bodies;
    for (int i = 0; i < 12; ++i) {
        Node* n = s.MakeNode("B" + std::to_string(i), {-4.f + 0.7f * i, 0.6f + 0.9f * (i % 4)});
        auto* rb = n->AddComponent<Rigidbody2D>();
        if (i % 3 == 0)
            n->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
        else
            n->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.4f + 0.1f * (i % 3)});
        rb->AddForce({(i % 2 ? -1.f : 1.f) * (1 + i % 5), 2.f + i % 3}, ForceMode2D::Impulse);
        bodies.push_back(rb);
    }
    s.engine.SetTimeScale(timeScale);
    while (s.world.StepCount() < 1000) s.engine.Frame(0.02f);
    EXPECT_EQ(s.world.StepCount(), 1000u);
    std::vector<float> out;
    for (auto* rb : bodies) {
        const Node& n = rb->GetNode();
        out.insert(out.end(), {n.WorldPosition().x, n.WorldPosition().y, n.LocalRotation()});
    }
    return out;
}

TEST(PhysicsBodiesTest, SameInputsGiveTheSamePositionsAtAnyTimeScale) {
    const std::vector<float> first = RunScene(1);
    EXPECT_EQ(RunScene(1), first);
    EXPECT_EQ(RunScene(2), first);  // two steps a frame, each still 0.02 s
    // The scene did move: the thrown bodies are not where they started.
    EXPECT_NE(first[0], -4.f);
}

}  // namespace
