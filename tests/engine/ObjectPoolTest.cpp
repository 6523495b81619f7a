/*
 * Takes nodes from the pool, returns or destroys them, and checks which are handed out again and
 * in what condition. An instance belongs to a key, either a template's address or a name given
 * with a factory, and the factory runs only when that key has no free instance. A return disables
 * the node and frees it at once, but the node is only expected to have left its parent after the
 * next frame, so some tests step a frame in between.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeTemplate.h"
#include "engine/scene/ObjectPool.h"

namespace engine {
namespace {

constexpr float kFrame = 1.f / 60.f;

struct Probe : Component {
    int enables = 0;
    int disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

class ObjectPoolTest : public ::testing::Test {
  protected:
    ObjectPoolTest() : pool_(engine_.Module<ObjectPool>()) {
        fighter_ = {"Character 0", [this] {
                        ++built_;
                        auto n = std::make_unique<Node>("Fighter");
                        // A position other than zero, so a reset to the template's values can be
                        // told from a reset to defaults.
                        n->SetLocalPosition({1, 2});
                        n->AddComponent<Probe>();
                        n->CreateChild("Body");
                        return n;
                    }};
        ground_ = engine_.CreateNode("Ground");
    }

    Engine engine_;
    ObjectPool& pool_;
    NodeTemplate fighter_;
    Node* ground_ = nullptr;
    int built_ = 0;
};

TEST_F(ObjectPoolTest, ReuseReturnsTheSameNodeReactivatedAndReset) {
    Node* a = pool_.Take(fighter_, *ground_);
    Node* b = pool_.Take(fighter_, *ground_);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(built_, 2);
    EXPECT_EQ(a->Parent(), ground_);
    EXPECT_TRUE(a->ActiveInHierarchy());

    auto* probe = a->GetComponent<Probe>();
    a->SetLocalPosition({40, 40});
    a->SetLocalScale({3, 3});
    EXPECT_TRUE(pool_.Return(*a));
    EXPECT_FALSE(a->ActiveInHierarchy());
    EXPECT_EQ(probe->disables, 1) << "disable hooks run at once, so handlers tied to them are gone";
    EXPECT_EQ(pool_.FreeCount("Character 0"), 1u);
    engine_.Frame(kFrame);
    EXPECT_NE(a->Parent(), ground_) << "a returned instance leaves the scene";
    EXPECT_EQ(ground_->ChildCount(), 1u);

    Node* other = engine_.CreateNode("Caster");
    Node* again = pool_.Take(fighter_, *other);
    EXPECT_EQ(again, a);
    EXPECT_EQ(built_, 2);
    EXPECT_EQ(again->Parent(), other);
    EXPECT_TRUE(again->ActiveInHierarchy());
    EXPECT_EQ(probe->enables, 2);
    EXPECT_EQ(again->LocalPosition(), (Vec2{1, 2}));
    EXPECT_EQ(again->LocalScale(), (Vec2{1, 1}));
    EXPECT_TRUE(pool_.IsTaken(*again));
    EXPECT_EQ(pool_.FreeCount("Character 0"), 0u);
}

TEST_F(ObjectPoolTest, EachTemplateHasItsOwnFreeList) {
    int effects = 0;
    auto effect = [&] {
        ++effects;
        return std::make_unique<Node>("Skill 3");
    };
    Node* f = pool_.Take(fighter_, *ground_);
    Node* e = pool_.Take("Skill 3", effect, *ground_);
    pool_.Return(*f);
    // f is free, but under another key, and e is still out, so the factory has to run a second
    // time.
    Node* e2 = pool_.Take("Skill 3", effect, *ground_);
    EXPECT_NE(e2, f);
    EXPECT_EQ(effects, 2);
    pool_.Return(*e);
    pool_.Return(*e2);
    // The instance returned last comes back first.
    EXPECT_EQ(pool_.Take("Skill 3", effect, *ground_), e2);
    EXPECT_EQ(pool_.Take(fighter_, *ground_), f);
    EXPECT_EQ(pool_.InstanceCount(), 3u);
    // The census counts by key, alive and taken, in key order; a destroyed instance leaves it.
    pool_.Return(*e2);
    // e is lying free when it is destroyed, so Skill 3 keeps one instance, e2, which is free; f is
    // the one taken fighter.
    e->Destroy();
    engine_.Frame(kFrame);
    const auto census = pool_.Census();
    ASSERT_EQ(census.size(), 2u);
    EXPECT_EQ(census[0].key, "Character 0");
    EXPECT_EQ(census[0].instances, 1u);
    EXPECT_EQ(census[0].taken, 1u);
    EXPECT_EQ(census[1].key, "Skill 3");
    EXPECT_EQ(census[1].instances, 1u);
    EXPECT_EQ(census[1].taken, 0u);
}

TEST_F(ObjectPoolTest, ReturningTwiceOrAForeignNode) {
    Node* a = pool_.Take(fighter_, *ground_);
    EXPECT_TRUE(pool_.Return(*a));
    // A second return succeeds without effect; were the node put on the free list twice, two
    // callers could be given it at once.
    EXPECT_TRUE(pool_.Return(*a));
    EXPECT_EQ(pool_.FreeCount("Character 0"), 1u);
    EXPECT_EQ(a->GetComponent<Probe>()->disables, 1);

    log::Capture capture;
    Node* stranger = engine_.CreateNode("Stranger");
    EXPECT_FALSE(pool_.Return(*stranger));
    EXPECT_TRUE(capture.Contains("\"Stranger\" was not taken from this pool"));
    EXPECT_TRUE(stranger->ActiveInHierarchy());
}

TEST_F(ObjectPoolTest, ReturnedInstanceSurvivesItsOldParentsDestruction) {
    Node* caster = engine_.CreateNode("Caster");
    Node* a = pool_.Take(fighter_, *caster);
    pool_.Return(*a);
    // Destroyed in the same frame as the return, when a may still hang below caster; the pool has
    // to save it before its parent goes.
    caster->Destroy();
    engine_.Frame(kFrame);
    EXPECT_EQ(pool_.Take(fighter_, *ground_), a);
    EXPECT_EQ(built_, 1);
}

TEST_F(ObjectPoolTest, InstancesDestroyedInTheSceneAreNotReused) {
    Node* a = pool_.Take(fighter_, *ground_);
    a->Destroy();
    engine_.Frame(kFrame);
    Node* b = pool_.Take(fighter_, *ground_);
    ASSERT_NE(b, nullptr);
    // A second build shows that the dead node was not handed out, and the count of 1 below that
    // the pool has forgotten it.
    EXPECT_EQ(built_, 2);
    EXPECT_EQ(pool_.InstanceCount(), 1u);
    // Taken again within the frame it was returned in, before it has left the scene.
    pool_.Return(*b);
    Node* c = pool_.Take(fighter_, *ground_);
    EXPECT_EQ(c, b);
}

TEST_F(ObjectPoolTest, AFactoryThatBuildsNothingLogsAndGivesNothing) {
    log::Capture capture;
    // With no node there is nothing to count or attach, so the caller must be ready for nullptr
    // from Take.
    EXPECT_EQ(pool_.Take(
                  "Missing", [] { return std::unique_ptr<Node>(); }, *ground_),
              nullptr);
    EXPECT_TRUE(capture.Contains("template \"Missing\" built no node"));
    EXPECT_EQ(ground_->ChildCount(), 0u);
}

}  // namespace
}  // namespace engine
