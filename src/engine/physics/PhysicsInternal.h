#pragma once
// Private to src/engine/physics: the only place besides its .cpp files that sees Box2D.
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/scene/Weak.h"

namespace engine {
class Node;
}

namespace engine::physics_detail {

struct ColliderEntry;

// A b2Body and the node it follows. Either a Rigidbody2D's body, or the static body of a collider
// that has no Rigidbody2D above it. Entries belong to the world, so a component destroyed at any
// moment leaves nothing that Box2D still points at.
struct BodyEntry {
    Rigidbody2D* rb = nullptr;       // cleared when the component goes
    ColliderEntry* owner = nullptr;  // set for a collider's own static body
    Node* node = nullptr;            // valid while rb or owner's collider lives
    b2Body* body = nullptr;
    std::vector<ColliderEntry*> colliders;
    std::uint32_t stamp = 0;  // sum of transform versions from the node up: changes when anything above moves
    bool stampValid = false;
    Vec2 scale{1, 1};      // the node's lossy scale the shapes were built with
    b2Vec2 lastPos{0, 0};  // the transform last exchanged with the node
    float lastAngle = 0;
    std::size_t slot = 0;
    bool enabled = false;     // mirrors body->IsEnabled(), read every step without touching the body
    bool continuous = false;  // mirrors the Rigidbody2D's setting
    bool queued = false;
    bool dead = false;
};

struct ShapeKey {
    Collider2D::Shape::Kind kind = Collider2D::Shape::Kind::Box;
    float cx = 0, cy = 0, hx = 0, hy = 0, angle = 0, radius = 0;
    bool operator==(const ShapeKey&) const = default;
};

struct ColliderEntry {
    Collider2D* collider = nullptr;  // cleared when the component goes
    Node* node = nullptr;            // the collider's node; valid while collider lives
    Weak<Collider2D> handle;
    BodyEntry* attached = nullptr;
    BodyEntry* own = nullptr;  // our static body while no Rigidbody2D is above
    b2Fixture* fixture = nullptr;
    ShapeKey key;
    int layer = 0;
    std::uint32_t chainStamp = 0;  // transform versions between the collider's node and its body's node
    std::size_t slot = 0;
    bool queued = false;
    bool dead = false;
};

struct ContactEvent {
    enum class Kind : std::uint8_t { TriggerEnter, TriggerExit, CollisionEnter };
    Kind kind = Kind::TriggerEnter;
    Weak<Collider2D> a, b;
    // Collisions only: normal from a to b, velocity of b relative to a.
    Vec2 normal;
    Vec2 relativeVelocity;
    int pointCount = 0;
    Vec2 points[2];
    float separations[2] = {0, 0};
};

struct TriggerPair {
    Weak<Collider2D> a, b;
    b2Contact* contact = nullptr;
};

class WorldImpl final : public b2ContactListener, public b2ContactFilter {
  public:
    WorldImpl();
    ~WorldImpl() override;
    WorldImpl(const WorldImpl&) = delete;
    WorldImpl& operator=(const WorldImpl&) = delete;

    // Components
    BodyEntry* Register(Rigidbody2D& rb);
    ColliderEntry* Register(Collider2D& c);
    void Touch(BodyEntry& e);
    void Touch(ColliderEntry& e);
    void Orphan(BodyEntry& e);
    void Orphan(ColliderEntry& e);

    void Step(float dt);
    void LayerChanged(Node& node);
    void ParentChanged(Node& node);

    LayerMatrix layers;
    int velocityIterations = 8;
    int positionIterations = 3;
    std::uint64_t steps = 0;
    b2World world{b2Vec2(0.f, -9.81f)};

    // b2ContactFilter / b2ContactListener (called inside the step or by structural changes)
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

  private:
    struct Work {
        BodyEntry* body;
        ColliderEntry* collider;
    };

    void Flush();
    void ReconcileBody(BodyEntry& e);
    void ReconcileCollider(ColliderEntry& e);
    void CreateBody(BodyEntry& e, b2BodyType type, bool enabled);
    void SetEnabled(BodyEntry& e, bool enabled);
    void ReleaseBody(BodyEntry& e);
    void ReleaseCollider(ColliderEntry& e);
    BodyEntry& EnsureRigidbodyEntry(Rigidbody2D& rb);
    BodyEntry& EnsureOwnBody(ColliderEntry& e);
    void Attach(ColliderEntry& e, BodyEntry* target);
    void DestroyFixture(ColliderEntry& e);
    void BuildFixture(ColliderEntry& e);
    ShapeKey ComputeShape(const ColliderEntry& e) const;
    void ApplyMass(BodyEntry& e);
    void ApplyPendingMotion(BodyEntry& e);
    bool SyncFromNode(BodyEntry& e, bool force);
    void PreStep();
    void PostStep();
    void DeliverRound();
    void Deliver(const ContactEvent& ev);
    void QueueSubtree(Node& root);
    void FreeDead();

    std::vector<std::unique_ptr<BodyEntry>> bodies_;
    std::vector<std::unique_ptr<ColliderEntry>> colliders_;
    std::vector<std::unique_ptr<BodyEntry>> deadBodies_;
    std::vector<std::unique_ptr<ColliderEntry>> deadColliders_;
    std::vector<Work> queue_;
    std::vector<Work> work_;
    std::vector<ContactEvent> events_;  // collected since the last round
    std::vector<ContactEvent> round_;   // being delivered
    std::vector<TriggerPair> touching_;
    std::unordered_map<b2Contact*, std::uint32_t> touchingIndex_;
    // Nodes of ended trigger contacts, reused by the next ones.
    std::vector<std::unordered_map<b2Contact*, std::uint32_t>::node_type> spareIndexNodes_;
    std::vector<BodyEntry*> moved_;
    std::uint64_t appliedLayersVersion_ = 0;
    std::size_t fixtureCount_ = 0;
    bool needPairs_ = false;
    bool locked_ = false;
    bool inStep_ = false;
    bool flushing_ = false;
};

}  // namespace engine::physics_detail
