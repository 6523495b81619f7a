/*
 * Checks the scene tree through an Engine: lookup by path, name and tag, the order of component
 * hooks, deferred destruction, transforms, ownership of nodes taken out of the tree, layers, the
 * frame clock and event handlers tied to a node. Probe components write their hooks into one
 * shared list, which the fixture empties before each test, so order across several nodes can be
 * compared as a whole. Many tests clear that list or step a frame midway, because some effects
 * happen inside the call and others wait for Frame. Operations that must be refused are counted
 * through a log capture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "kit/EventBus.h"

namespace {

using engine::Engine;
using engine::Node;

// Shared by all probes, so that the order between nodes shows and not just the order within one
// component. Being global, it outlives the engine whose teardown may still write to it.
std::vector<std::string> gHooks;

// Update only counts and is kept out of the hook list; otherwise every frame would add entries and
// the exact comparisons would depend on the number of frames.
struct Probe : engine::Component {
    explicit Probe(std::string n) : name(std::move(n)) {}
    std::string name;
    int updates = 0;
    void Awake() override { gHooks.push_back(name + ":awake"); }
    void OnEnable() override { gHooks.push_back(name + ":enable"); }
    void Start() override { gHooks.push_back(name + ":start"); }
    void Update(float) override { ++updates; }
    void OnDisable() override { gHooks.push_back(name + ":disable"); }
    void OnDestroy() override { gHooks.push_back(name + ":destroy"); }
};

class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override { gHooks.clear(); }
    Engine engine;
};

TEST_F(SceneTest, FindByPathNameAndTag) {
    Node* canvas = engine.CreateNode("Canvas");
    Node* game = canvas->CreateChild("Game");
    Node* speed = game->CreateChild("Top Panel")->CreateChild("SpeedButton");
    game->CreateChild("GroundLevel")->SetTag("GroundLevel");
    EXPECT_EQ(engine.Find("Canvas/Game/Top Panel/SpeedButton"), speed);
    EXPECT_EQ(canvas->Find("Game/Top Panel/SpeedButton"), speed);
    EXPECT_EQ(engine.Find("Canvas/Game/Missing"), nullptr);
    EXPECT_EQ(canvas->FindDescendant("SpeedButton"), speed);
    EXPECT_EQ(engine.FindWithTag("GroundLevel")->Name(), "GroundLevel");
    EXPECT_EQ(speed->Path(), "Canvas/Game/Top Panel/SpeedButton");
}

TEST_F(SceneTest, LifecycleOrderAndActivationDownTheTree) {
    Node* parent = engine.CreateNode("P");
    Node* child = parent->CreateChild("C");
    auto* pp = parent->AddComponent<Probe>("p");
    auto* cp = child->AddComponent<Probe>("c");
    // Awake and OnEnable run inside AddComponent on an active node. Start is missing because no
    // frame has run yet.
    EXPECT_EQ(gHooks, (std::vector<std::string>{"p:awake", "p:enable", "c:awake", "c:enable"}));
    engine.Frame(0.01f);
    EXPECT_EQ(pp->updates, 1);
    EXPECT_EQ(cp->updates, 1);
    gHooks.clear();

    parent->SetActive(false);
    // Hooks go from the parent down, and they run inside SetActive, before any frame.
    EXPECT_EQ(gHooks, (std::vector<std::string>{"p:disable", "c:disable"}));
    EXPECT_FALSE(child->ActiveInHierarchy());
    // The child's own flag is untouched; only its state in the hierarchy follows the parent. This
    // is what lets it come back when the parent does.
    EXPECT_TRUE(child->ActiveSelf());
    engine.Frame(0.01f);
    EXPECT_EQ(cp->updates, 1);  // inactive: no update
    gHooks.clear();
    parent->SetActive(true);
    engine.Frame(0.01f);
    // Awake and Start happen once in a lifetime.
    EXPECT_EQ(gHooks, (std::vector<std::string>{"p:enable", "c:enable"}));
}

TEST_F(SceneTest, ComponentOnInactiveNodeWakesOnActivation) {
    Node* n = engine.CreateNode("N");
    n->SetActive(false);
    n->AddComponent<Probe>("x");
    EXPECT_TRUE(gHooks.empty());
    n->SetActive(true);
    // Awake is put off along with OnEnable until the node first becomes active, and then runs
    // before it.
    EXPECT_EQ(gHooks, (std::vector<std::string>{"x:awake", "x:enable"}));
}

TEST_F(SceneTest, DestroyIsDeferredToTheEndOfTheFrameAndHandlesGoEmpty) {
    // Forgets its victim after one request, so later updates would not use a pointer to a node
    // that has been freed.
    struct Killer : engine::Component {
        Node* victim = nullptr;
        void Update(float) override {
            if (victim) victim->Destroy();
            victim = nullptr;
        }
    };
    Node* a = engine.CreateNode("A");
    Node* b = engine.CreateNode("B");
    auto* probe = b->AddComponent<Probe>("b");
    // Weak handles are used because the raw pointers b and probe must not be followed once the
    // frame below has ended.
    engine::Weak<Node> weakB(b);
    engine::Weak<Probe> weakProbe(probe);
    a->AddComponent<Killer>()->victim = b;
    bool destroyedCallback = false;
    b->OnDestroyed([&] { destroyedCallback = true; });
    engine.Frame(0.01f);  // Killer runs first, then B still updates this frame
    EXPECT_EQ(gHooks.back(), "b:destroy");
    EXPECT_TRUE(destroyedCallback);
    EXPECT_FALSE(weakB);
    EXPECT_FALSE(weakProbe);
    EXPECT_EQ(engine.Find("B"), nullptr);
}

TEST_F(SceneTest, TransformsComposeAndReparentKeepsWorldPosition) {
    Node* a = engine.CreateNode("A");
    a->SetLocalPosition({10, 0});
    a->SetLocalScale({2, 2});
    Node* b = a->CreateChild("B");
    b->SetLocalPosition({1, 1});
    // The parent's scale applies before its offset: x is 10 + 2 * 1 = 12 and y is 0 + 2 * 1 = 2.
    EXPECT_FLOAT_EQ(b->WorldPosition().x, 12);
    EXPECT_FLOAT_EQ(b->WorldPosition().y, 2);
    Node* c = engine.CreateNode("C");
    c->SetLocalPosition({-5, 0});
    b->SetParent(c, true);
    EXPECT_NEAR(b->WorldPosition().x, 12, 1e-4);
    // World x must stay 12 under a parent at -5 with no scale, so the local x becomes 12 - (-5) =
    // 17.
    EXPECT_NEAR(b->LocalPosition().x, 17, 1e-4);
    b->SetWorldPosition({0, 0});
    // World 0 under the same parent is 0 - (-5) = 5 in local terms.
    EXPECT_NEAR(b->LocalPosition().x, 5, 1e-4);
}

TEST_F(SceneTest, SetParentNullKeepsTheNodeAliveOutOfTheSceneUntilItIsDestroyed) {
    Node* parent = engine.CreateNode("P");
    parent->SetLocalPosition({10, 0});
    parent->SetLocalScale({2, 2});
    Node* n = parent->CreateChild("N");
    n->SetLocalPosition({1, 1});
    n->SetTag("Held");
    auto* probe = n->AddComponent<Probe>("n");
    n->CreateChild("Kid")->AddComponent<Probe>("kid");
    engine.Frame(0.01f);
    gHooks.clear();

    // As game code does with a parent that may be missing.
    n->SetParent(parent->Parent()->Parent(), true);
    // P hangs from the scene root, whose own parent is null, so the call above asks for no parent
    // while keeping the world position.
    EXPECT_EQ(n->Parent(), nullptr);
    EXPECT_EQ(parent->ChildCount(), 0u);
    EXPECT_EQ(gHooks, (std::vector<std::string>{"n:disable", "kid:disable"}));
    EXPECT_FALSE(n->ActiveInHierarchy());
    EXPECT_EQ(engine.Find("P/N"), nullptr);
    EXPECT_EQ(engine.Find("N"), nullptr);
    // Leaving the scene also removes the node from the tag lookup, not only from path searches.
    EXPECT_EQ(engine.FindWithTag("Held"), nullptr);
    // The world position from under P, 10 + 2 * 1 and 0 + 2 * 1, is carried over though the scaled
    // parent is gone.
    EXPECT_NEAR(n->WorldPosition().x, 12, 1e-4);
    EXPECT_NEAR(n->WorldPosition().y, 2, 1e-4);
    n->SetActive(false);
    n->SetActive(true);
    engine.Frame(0.01f);
    EXPECT_FALSE(n->ActiveInHierarchy()) << "out of the scene, nothing activates it";
    // The single update comes from the frame run before the node was taken out.
    EXPECT_EQ(probe->updates, 1);
    n->SetParent(nullptr);  // already out: nothing happens
    // Still only the two disable hooks: neither switching the node off and on nor the second
    // SetParent may add one.
    EXPECT_EQ(gHooks.size(), 2u);

    Node* other = engine.CreateNode("Other");
    n->SetParent(other);
    EXPECT_EQ(engine.Find("Other/N/Kid"), n->Child(0));
    EXPECT_TRUE(n->ActiveInHierarchy());
    // Going back under an active parent enables the whole subtree inside the call, ending with the
    // child.
    EXPECT_EQ(gHooks.back(), "kid:enable");
    engine.Frame(0.01f);
    EXPECT_EQ(probe->updates, 2);

    // Destroyed while held: freed at the usual point of the frame, with its destroy hooks.
    engine::Weak<Node> weak(n);
    n->SetParent(nullptr);
    n->Destroy();
    // Destroy stays deferred for a node outside the tree, so the handle is valid until the frame
    // has run.
    EXPECT_TRUE(weak);
    engine.Frame(0.01f);
    EXPECT_FALSE(weak);
    EXPECT_EQ(gHooks.back(), "n:destroy");
}

TEST_F(SceneTest, HeldNodesAreFreedWithTheEngineOrHandedOverByDetachFromParent) {
    int destroyed = 0;
    // Declared outside the engine's scope because the node handed over has to outlive that engine.
    std::unique_ptr<Node> taken;
    {
        Engine e;
        Node* left = e.CreateNode("Left");
        left->OnDestroyed([&] { ++destroyed; });
        left->CreateChild("Kid")->OnDestroyed([&] { ++destroyed; });
        left->SetParent(nullptr);
        Node* handed = e.CreateNode("Handed");
        handed->SetParent(nullptr);
        // Moves ownership from the engine to the caller. Without it the engine would free this
        // node too, as it does with Left.
        taken = handed->DetachFromParent();
        ASSERT_EQ(taken.get(), handed);
        EXPECT_EQ(taken->GetEngine(), nullptr);
    }
    // Left and its child were both out of the scene when the engine went, and both still report
    // their destruction.
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(taken->Name(), "Handed");
}

TEST_F(SceneTest, MovesThatCannotBeMadeAreRefusedAndLeaveTheTreeAsItWas) {
    Node* a = engine.CreateNode("A");
    Node* kid = a->CreateChild("Kid");
    auto loose = std::make_unique<Node>("Loose");
    Node* looseKid = loose->CreateChild("LooseKid");
    struct Case {
        const char* name;
        Node* node;
        Node* newParent;
        Node* parentAfter;
    };
    // The last column is the parent expected after the refusal, which must equal the one before
    // it.
    const Case cases[] = {
        {"under itself", a, a, &engine.Root()},
        {"under its own child", a, kid, &engine.Root()},
        {"out of a tree no scene holds", looseKid, nullptr, loose.get()},
        {"a loose node nobody handed over", loose.get(), a, nullptr},
        {"the scene root", &engine.Root(), a, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case, so that every refused move has to log exactly one error
        // of its own.
        engine::log::Capture capture;
        c.node->SetParent(c.newParent);
        EXPECT_EQ(capture.ErrorCount(), 1u);
        EXPECT_EQ(c.node->Parent(), c.parentAfter);
    }
    EXPECT_EQ(a->ChildCount(), 1u);
    EXPECT_EQ(engine.Find("A/Kid"), kid);

    engine::log::Capture capture;
    // Refused, and not freed: its parent still owns it.
    EXPECT_EQ(a->AddChild(std::unique_ptr<Node>(kid)), nullptr);
    EXPECT_EQ(engine.Find("A/Kid"), kid);
    // Refused, and not freed: it holds the caller's node.
    Node* looseTop = loose.get();
    EXPECT_EQ(looseKid->AddChild(std::move(loose)), nullptr);
    // The refused call let go of the node without deleting it. Taking it back here restores the
    // owner; otherwise nothing would free this tree.
    loose.reset(looseTop);
    EXPECT_EQ(looseKid->Parent(), loose.get());
    EXPECT_EQ(capture.ErrorCount(), 2u);
}

TEST_F(SceneTest, LayersOutsideTheRangeAreRefused) {
    Node* a = engine.CreateNode("A");
    Node* kid = a->CreateChild("Kid");
    // 31 is the highest layer accepted, since 32 is refused below. Setting it on both nodes first
    // shows that a refused call leaves old values alone.
    a->SetLayerRecursively(31);
    for (int bad : {-1, 32, 1000}) {
        SCOPED_TRACE(bad);
        engine::log::Capture capture;
        a->SetLayer(bad);
        a->SetLayerRecursively(bad);
        // One error for each of the two calls; the recursive one does not log again for the child.
        EXPECT_EQ(capture.ErrorCount(), 2u);
        EXPECT_EQ(a->Layer(), 31);
        EXPECT_EQ(kid->Layer(), 31);
    }
    a->SetLayer(0);
    EXPECT_EQ(a->Layer(), 0);
}

TEST_F(SceneTest, FrameScalesTimeAndRunsFixedStepsOfGameTime) {
    struct Fixed : engine::Component {
        int steps = 0;
        float lastDt = 0;
        void FixedUpdate(float) override { ++steps; }
        void Update(float dt) override { lastDt = dt; }
    };
    auto* f = engine.CreateNode("F")->AddComponent<Fixed>();
    for (int i = 0; i < 50; ++i) engine.Frame(0.02f);
    EXPECT_EQ(f->steps, 50);
    engine.SetTimeScale(2.5f);
    for (int i = 0; i < 10; ++i) engine.Frame(0.02f);
    // Ten frames of 0.02 s at scale 2.5 are 0.5 s of game time, or 25 more steps of 0.02 s on top
    // of the first 50.
    EXPECT_EQ(f->steps, 75);  // 2.5 steps per frame on average
    EXPECT_FLOAT_EQ(f->lastDt, 0.05f);
    engine.SetTimeScale(0);
    const double before = engine.GetTime().time;
    for (int i = 0; i < 10; ++i) engine.Frame(0.02f);
    EXPECT_EQ(f->steps, 75);
    EXPECT_EQ(engine.GetTime().time, before);
    // It was 0.05 before the freeze, so Update still runs at scale zero and is handed a step of 0.
    EXPECT_FLOAT_EQ(f->lastDt, 0.f);
}

TEST_F(SceneTest, UnregisterTiedToNodeDestructionAndDeactivation) {
    kit::EventBus bus;
    struct Ping {};
    int destroyedOwnerCalls = 0, pooledCalls = 0;
    Node* owner = engine.CreateNode("Owner");
    bus.Register<Ping>([&](Ping) { ++destroyedOwnerCalls; }).UnRegisterWhenDestroyed(*owner);
    Node* pooled = engine.CreateNode("Pooled");
    bus.Register<Ping>([&](Ping) { ++pooledCalls; }).UnRegisterWhenDisabled(*pooled);
    bus.Send(Ping{});
    pooled->SetActive(false);
    owner->Destroy();
    // Destroy takes effect only at the end of a frame, so this step is needed before the second
    // send. The deactivation above needs no frame.
    engine.Frame(0.01f);
    bus.Send(Ping{});
    EXPECT_EQ(destroyedOwnerCalls, 1);
    EXPECT_EQ(pooledCalls, 1);
    // Reactivation does not bring an old handler back: pooled objects register again on reuse.
    pooled->SetActive(true);
    bus.Send(Ping{});
    EXPECT_EQ(pooledCalls, 1);
    // Both handlers are removed from the bus, not merely skipped when a message comes.
    EXPECT_EQ(bus.HandlerCount<Ping>(), 0u);
}

TEST_F(SceneTest, HandlerOfAnOwnerDestroyedDuringASendIsSkipped) {
    kit::EventBus bus;
    struct Ping {};
    Node* victim = engine.CreateNode("Victim");
    int victimCalls = 0;
    // Deactivation unregisters at once, inside the send that caused it.
    bus.Register<Ping>([&](Ping) { victim->SetActive(false); });
    // Registered second on purpose: the handler above has to run first and switch the victim off
    // before this one's turn in the same send.
    bus.Register<Ping>([&](Ping) { ++victimCalls; }).UnRegisterWhenDisabled(*victim);
    bus.Send(Ping{});
    EXPECT_EQ(victimCalls, 0);
}

}  // namespace
