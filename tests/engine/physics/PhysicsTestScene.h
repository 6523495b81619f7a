#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace physics_test {

using engine::BodyType2D;
using engine::BoxCollider2D;
using engine::Collider2D;
using engine::Node;
using engine::Rigidbody2D;
using engine::Vec2;

// Records the contact hooks its node receives, with the physics step they came in.
struct ContactLog : engine::Component {
    struct Entry {
        std::string kind;   // "enter", "stay", "exit", "collision"
        std::string other;  // the other collider's node name
        std::uint64_t step;
    };
    std::vector<Entry> entries;
    std::vector<engine::Collision2D> collisions;

    std::uint64_t Step() const { return GetEngine()->Module<engine::PhysicsWorld>().StepCount(); }
    void Add(const char* kind, Collider2D& other) {
        entries.push_back({kind, other.GetNode().Name(), Step()});
    }
    void OnTriggerEnter2D(Collider2D& other) override { Add("enter", other); }
    void OnTriggerStay2D(Collider2D& other) override { Add("stay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Add("exit", other); }
    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        Add("collision", *c.collider);
        collisions.push_back(c);
    }

    int Count(const std::string& kind, const std::string& other = "") const {
        int n = 0;
        for (auto& e : entries) n += e.kind == kind && (other.empty() || e.other == other);
        return n;
    }
    // The steps at which a hook of this kind arrived, in order.
    std::vector<std::uint64_t> Steps(const std::string& kind) const {
        std::vector<std::uint64_t> out;
        for (auto& e : entries)
            if (e.kind == kind) out.push_back(e.step);
        return out;
    }
};

// A fresh engine with its physics world; every frame is exactly one fixed step.
struct Scene {
    engine::Engine engine;
    engine::PhysicsWorld& world = engine.Module<engine::PhysicsWorld>();

    void Steps(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(0.02f);
    }

    Node* MakeNode(const std::string& name, Vec2 pos, int layer = 0, Node* parent = nullptr) {
        Node* n = engine.CreateNode(name, parent);
        n->SetLocalPosition(pos);
        n->SetLayer(layer);
        return n;
    }
    // A box without a body: static, follows its node.
    BoxCollider2D* StaticBox(const std::string& name, Vec2 pos, Vec2 size, bool trigger = false,
                             int layer = 0) {
        Node* n = MakeNode(name, pos, layer);
        auto* c = n->AddComponent<BoxCollider2D>();
        c->SetSize(size);
        c->SetTrigger(trigger);
        return c;
    }
    Rigidbody2D* BodyBox(const std::string& name, Vec2 pos, Vec2 size, int layer = 0,
                         BodyType2D type = BodyType2D::Dynamic) {
        Node* n = MakeNode(name, pos, layer);
        auto* rb = n->AddComponent<Rigidbody2D>();
        rb->SetBodyType(type);
        n->AddComponent<BoxCollider2D>()->SetSize(size);
        return rb;
    }
    // Ground 40 wide with its top at y = 0.
    BoxCollider2D* Ground(int layer = 0) { return StaticBox("Ground", {0, -1}, {40, 2}, false, layer); }
};

}  // namespace physics_test
