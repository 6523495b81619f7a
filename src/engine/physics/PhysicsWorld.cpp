/*
 * Keeps a Box2D world in step with scene nodes and reports its contacts to components. Component
 * changes mark an entry and put it in a queue; Flush reconciles bodies before colliders, creating,
 * altering or releasing the Box2D objects. Each fixed step flushes, copies moved nodes into Box2D,
 * steps, writes moved bodies back to their nodes, then delivers the collected contact events.
 * While Box2D steps or hooks run, queued changes wait, so the lists being walked do not alter
 * underneath. The PhysicsWorld methods at the end forward to WorldImpl.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/scene/Node.h"

namespace engine {

namespace physics_detail {

namespace {

constexpr float kRadToDeg = 1.f / kDegToRad;
// Smallest half extent or radius handed to Box2D; a zero-area polygon breaks its mass computation.
constexpr float kMinHalfExtent = 0.0005f;

b2BodyType ToB2(BodyType2D t) {
    switch (t) {
        case BodyType2D::Dynamic:
            return b2_dynamicBody;
        case BodyType2D::Kinematic:
            return b2_kinematicBody;
        case BodyType2D::Static:
            return b2_staticBody;
    }
    return b2_dynamicBody;
}

// Sum of the transform versions from n up to (not including) stop. Versions only grow, so any move
// of a node on the way changes the sum.
std::uint32_t ChainStamp(const Node* n, const Node* stop) {
    // With versions 3, 5 and 2 from node to root, a null stop gives 10, and stopping at the parent
    // gives 3. Stamps are compared only for equality, so unsigned wrap-around needs no handling.
    std::uint32_t s = 0;
    for (; n && n != stop; n = n->Parent()) s += n->TransformVersion();
    return s;
}

ColliderEntry* EntryOf(b2Fixture* f) {
    // BuildFixture stores the entry's address in the fixture it makes, and a released entry is
    // freed only after its fixture is gone.
    return reinterpret_cast<ColliderEntry*>(f->GetUserData().pointer);
}

ContactEvent MakeEvent(ContactEvent::Kind kind, const Weak<Collider2D>& a, const Weak<Collider2D>& b) {
    ContactEvent ev;
    ev.kind = kind;
    ev.a = a;
    ev.b = b;
    return ev;
}

// Removes an entry in constant time by moving the last one into its slot: taking slot 1 out of
// four puts entry 3 there and rewrites its slot. The removed entry goes to the graveyard instead
// of being freed, because the work list and the caller may still point at it.
template <class E>
void SwapRemove(std::vector<std::unique_ptr<E>>& v, E& e, std::vector<std::unique_ptr<E>>& graveyard) {
    const std::size_t i = e.slot;
    graveyard.push_back(std::move(v[i]));
    if (i + 1 != v.size()) {
        v[i] = std::move(v.back());
        v[i]->slot = i;
    }
    v.pop_back();
}

// Resets a flag on every exit path, so a hook that throws cannot leave the world locked.
struct FlagScope {
    explicit FlagScope(bool& f) : flag(f) { flag = true; }
    ~FlagScope() { flag = false; }
    bool& flag;
};

}  // namespace

WorldImpl::WorldImpl() {
    world.SetContactFilter(this);
    world.SetContactListener(this);
    // A sleeping body never meets a static trigger moved onto it, and areas are moved by hand all the
    // time here; the scenes are small enough to keep everything awake.
    world.SetAllowSleeping(false);
    // Discrete unless a body asks for continuous (see PreStep).
    world.SetContinuousPhysics(false);
    appliedLayersVersion_ = layers.Version();
}

WorldImpl::~WorldImpl() {
    // Components that outlive the world (a detached node freed later) must not call back.
    for (auto& b : bodies_)
        if (b->rb) {
            b->rb->entry_ = nullptr;
            b->rb->world_ = nullptr;
        }
    for (auto& c : colliders_)
        if (c->collider) {
            c->collider->entry_ = nullptr;
            c->collider->world_ = nullptr;
        }
    world.SetContactListener(nullptr);
}

// ---- registration and the change queue -------------------------------------------------------

BodyEntry* WorldImpl::Register(Rigidbody2D& rb) {
    auto e = std::make_unique<BodyEntry>();
    e->rb = &rb;
    e->node = &rb.GetNode();
    e->slot = bodies_.size();
    BodyEntry* raw = e.get();
    bodies_.push_back(std::move(e));
    rb.world_ = this;
    rb.entry_ = raw;
    // Colliders below that belonged elsewhere (their own static bodies, a body further up) move over.
    QueueSubtree(rb.GetNode());
    return raw;
}

ColliderEntry* WorldImpl::Register(Collider2D& c) {
    auto e = std::make_unique<ColliderEntry>();
    e->collider = &c;
    e->node = &c.GetNode();
    // Contact events copy this handle and not the entry, since they may be delivered after the
    // collider is gone.
    e->handle = Weak<Collider2D>(&c);
    e->layer = c.GetNode().Layer();
    e->slot = colliders_.size();
    ColliderEntry* raw = e.get();
    colliders_.push_back(std::move(e));
    return raw;
}

// The queued flag lets several changes made during a hook share one reconcile. Outside a step, a
// delivery round or a running flush, the change is applied before this returns.
void WorldImpl::Touch(BodyEntry& e) {
    if (!e.queued) {
        e.queued = true;
        queue_.push_back({&e, nullptr});
    }
    Flush();
}

void WorldImpl::Touch(ColliderEntry& e) {
    if (!e.queued) {
        e.queued = true;
        queue_.push_back({nullptr, &e});
    }
    Flush();
}

// A null rb tells ReconcileBody to release the entry. If that has to wait, the entry's node
// pointer may already be stale, which is why PreStep flushes before it reads nodes.
void WorldImpl::Orphan(BodyEntry& e) {
    e.rb = nullptr;
    Touch(e);
}

void WorldImpl::Orphan(ColliderEntry& e) {
    e.collider = nullptr;
    Touch(e);
}

void WorldImpl::Flush() {
    // Returning here loses nothing: the entries stay queued for the Flush loop already running or
    // for the Flush at the end of Step.
    if (locked_ || inStep_ || flushing_) return;
    {
        FlagScope scope(flushing_);
        while (!queue_.empty()) {
            // Reconciling can queue more entries. They go into the emptied queue_, so work_ is not
            // resized while it is being walked, and the outer loop picks them up in its next pass.
            work_.swap(queue_);
            // Bodies first, so that colliders find their body ready.
            for (const Work& w : work_)
                if (w.body) ReconcileBody(*w.body);
            for (const Work& w : work_)
                if (w.collider) ReconcileCollider(*w.collider);
            work_.clear();
        }
    }
    FreeDead();
}

void WorldImpl::FreeDead() {
    deadBodies_.clear();
    deadColliders_.clear();
}

// ---- bodies --------------------------------------------------------------------------------------

void WorldImpl::CreateBody(BodyEntry& e, b2BodyType type, bool enabled) {
    b2BodyDef def;
    def.type = type;
    const Vec2 p = e.node->WorldPosition();
    def.position.Set(p.x, p.y);
    def.angle = e.node->WorldRotation() * kDegToRad;
    def.enabled = enabled;
    def.allowSleep = false;
    e.body = world.CreateBody(&def);
    e.enabled = enabled;
    e.lastPos = def.position;
    e.lastAngle = def.angle;
    e.stamp = ChainStamp(e.node, nullptr);
    e.stampValid = true;
    e.scale = e.node->LossyScale();
}

void WorldImpl::SetEnabled(BodyEntry& e, bool enabled) {
    e.body->SetEnabled(enabled);  // disabling ends the body's contacts
    e.enabled = enabled;
}

// Brings the b2Body in line with its Rigidbody2D, creating it on first use even when the component
// is inactive. Settings come first, then the enabled state, mass and pending motion, because an
// impulse changes velocity according to the mass set at that moment.
void WorldImpl::ReconcileBody(BodyEntry& e) {
    e.queued = false;
    if (e.dead || e.owner) return;  // a collider's own body is looked after by its collider
    Rigidbody2D* rb = e.rb;
    if (!rb) {
        ReleaseBody(e);
        return;
    }
    const bool want = rb->IsActiveAndEnabled();
    const b2BodyType type = ToB2(rb->type_);
    if (!e.body) CreateBody(e, type, want);
    b2Body* b = e.body;
    if (b->GetType() != type) b->SetType(type);  // ends the body's contacts; they begin again next step
    // SetFixedRotation clears the spin and recomputes the mass from the shapes, so ApplyMass has
    // to follow it.
    if (b->IsFixedRotation() != rb->freezeRotation_) b->SetFixedRotation(rb->freezeRotation_);
    b->SetBullet(rb->continuous_);
    e.continuous = rb->continuous_;
    b->SetGravityScale(rb->gravityScale_);
    b->SetLinearDamping(rb->linearDrag_);
    b->SetAngularDamping(rb->angularDrag_);
    if (want && !b->IsEnabled()) {
        // Back in the scene (a pooled object reused): start where the node is now, at rest.
        SyncFromNode(e, true);
        b->SetLinearVelocity(b2Vec2(0, 0));
        b->SetAngularVelocity(0);
        SetEnabled(e, true);
    } else if (!want && b->IsEnabled()) {
        SetEnabled(e, false);
    }
    ApplyMass(e);
    ApplyPendingMotion(e);
}

// Lets Box2D derive mass from the shapes, then scales the result when a fixed mass is asked for.
// Shapes giving mass 2 and inertia 0.5 with mass_ 6 end at inertia 1.5, so the body turns like a
// heavier one of the same form. Static and kinematic bodies carry no mass and are skipped.
void WorldImpl::ApplyMass(BodyEntry& e) {
    if (!e.rb || !e.body || e.body->GetType() != b2_dynamicBody) return;
    b2Body* b = e.body;
    b->ResetMassData();
    if (e.rb->autoMass_) return;
    b2MassData md;
    b->GetMassData(&md);
    const float mass = e.rb->mass_;
    if (md.mass > 0) {
        md.I *= mass / md.mass;
    } else {
        // No solid shape: a unit square's inertia keeps rotation sane.
        md.center.SetZero();
        // A square of side 1 has inertia m * (1 + 1) / 12, so a mass of 3 gives 0.5.
        md.I = mass / 6.f;
    }
    md.mass = mass;
    b->SetMassData(&md);
}

// Hands stored motion requests to the body and clears them; while the body is disabled they are
// kept. Velocity goes in before the impulse, so the impulse adds to it: velocity 2 with impulse 4
// on a dynamic body of mass 2 ends at 4.
void WorldImpl::ApplyPendingMotion(BodyEntry& e) {
    Rigidbody2D* rb = e.rb;
    b2Body* b = e.body;
    if (!rb || !b || !b->IsEnabled()) return;
    if (rb->hasPendingVelocity_) b->SetLinearVelocity(b2Vec2(rb->pendingVelocity_.x, rb->pendingVelocity_.y));
    if (rb->hasPendingAngular_) b->SetAngularVelocity(rb->pendingAngular_ * kDegToRad);
    if (rb->pendingImpulse_ != Vec2{})
        b->ApplyLinearImpulseToCenter(b2Vec2(rb->pendingImpulse_.x, rb->pendingImpulse_.y), true);
    if (rb->pendingForce_ != Vec2{})
        b->ApplyForceToCenter(b2Vec2(rb->pendingForce_.x, rb->pendingForce_.y), true);
    rb->hasPendingVelocity_ = rb->hasPendingAngular_ = false;
    rb->pendingImpulse_ = rb->pendingForce_ = Vec2{};
}

void WorldImpl::ReleaseBody(BodyEntry& e) {
    if (e.dead) return;
    e.dead = true;
    // The body takes its fixtures with it; the colliders still alive look for a new home.
    for (ColliderEntry* c : e.colliders) {
        // DestroyBody below frees the fixtures without passing through DestroyFixture, so the
        // count is lowered and the pointers are cleared here.
        if (c->fixture) --fixtureCount_;
        c->fixture = nullptr;
        c->attached = nullptr;
        if (c->own == &e) c->own = nullptr;
        if (!c->dead && c->collider && !c->queued) {
            c->queued = true;
            queue_.push_back({nullptr, c});
        }
    }
    e.colliders.clear();
    if (e.body) world.DestroyBody(e.body);  // ends its contacts: exits are queued for the next round
    e.body = nullptr;
    SwapRemove(bodies_, e, deadBodies_);
}

// A collider can be reconciled before the Rigidbody2D above it has registered or built its body;
// both are completed here so that the caller gets an entry with a b2Body.
BodyEntry& WorldImpl::EnsureRigidbodyEntry(Rigidbody2D& rb) {
    if (!rb.entry_) Register(rb);
    BodyEntry& be = *rb.entry_;
    if (!be.body) ReconcileBody(be);
    return be;
}

BodyEntry& WorldImpl::EnsureOwnBody(ColliderEntry& e) {
    if (!e.own) {
        auto own = std::make_unique<BodyEntry>();
        own->owner = &e;
        own->node = &e.collider->GetNode();
        own->slot = bodies_.size();
        e.own = own.get();
        bodies_.push_back(std::move(own));
    }
    if (!e.own->body) CreateBody(*e.own, b2_staticBody, true);
    return *e.own;
}

// ---- colliders -----------------------------------------------------------------------------------

void WorldImpl::ReconcileCollider(ColliderEntry& e) {
    e.queued = false;
    if (e.dead) return;
    Collider2D* c = e.collider;
    if (!c) {
        ReleaseCollider(e);
        return;
    }
    if (!c->IsActiveAndEnabled()) {
        DestroyFixture(e);
        if (e.own && e.own->body) SetEnabled(*e.own, false);
        return;
    }
    Node& node = c->GetNode();
    BodyEntry* target = nullptr;
    if (Rigidbody2D* rb = node.GetComponentInParent<Rigidbody2D>()) {
        target = &EnsureRigidbodyEntry(*rb);
        if (e.own) {
            // Detaching first empties the old body's collider list; otherwise ReleaseBody would
            // put this collider back in the queue.
            if (e.attached == e.own) Attach(e, nullptr);
            BodyEntry* own = e.own;
            e.own = nullptr;
            own->owner = nullptr;
            ReleaseBody(*own);
        }
    } else {
        target = &EnsureOwnBody(e);
    }
    if (target != e.attached) Attach(e, target);
    if (e.own && !e.own->enabled) {
        // Moved while still disabled, so that it does not meet anything at the place where it was
        // switched off.
        SyncFromNode(*e.own, true);
        SetEnabled(*e.own, true);
    }
    if (e.layer != node.Layer()) {
        e.layer = node.Layer();
        if (e.fixture) {
            e.fixture->Refilter();
            needPairs_ = true;
        }
    }
    BuildFixture(e);
}

void WorldImpl::Attach(ColliderEntry& e, BodyEntry* target) {
    // DestroyFixture reaches the fixture through e.attached, so it must run before that pointer
    // changes.
    DestroyFixture(e);
    if (e.attached) std::erase(e.attached->colliders, &e);
    e.attached = target;
    if (target) target->colliders.push_back(&e);
}

void WorldImpl::DestroyFixture(ColliderEntry& e) {
    if (!e.fixture) return;
    e.attached->body->DestroyFixture(e.fixture);  // ends its contacts
    e.fixture = nullptr;
    --fixtureCount_;
    // Box2D recomputes mass from the remaining shapes when a fixture goes, so a fixed mass has to
    // be put back.
    if (!e.attached->dead) ApplyMass(*e.attached);
}

// Expresses the collider's shape in its body's frame. With the body at (10, 0) unrotated and the
// collider's node at (12, 1) with scale 2, an offset of (0.5, 0) puts the centre at (3, 1), and a
// 1 by 3 box gets half extents 1 and 3.
ShapeKey WorldImpl::ComputeShape(const ColliderEntry& e) const {
    const Collider2D& c = *e.collider;
    const Node& bodyNode = *e.attached->node;
    // The collider's node in the frame of its body (position and rotation, no scale).
    const Affine frame = Affine::TRS(bodyNode.WorldPosition(), bodyNode.WorldRotation(), {1, 1});
    // The frame leaves scale out, so the body node's own scale stays in this matrix and ends up in
    // the shape, as a b2Body has no scale.
    const Affine local = frame.Inverse() * c.GetNode().WorldMatrix();
    const Vec2 center = local.Apply(c.Offset());
    const Vec2 axisX{local.a, local.b}, axisY{local.c, local.d};
    const float sx = axisX.Length(), sy = axisY.Length();
    const Collider2D::Shape shape = c.GetShape();
    ShapeKey k;
    k.kind = shape.kind;
    k.cx = center.x;
    k.cy = center.y;
    if (shape.kind == Collider2D::Shape::Kind::Box) {
        k.hx = std::max(kMinHalfExtent, 0.5f * shape.size.x * sx);
        k.hy = std::max(kMinHalfExtent, 0.5f * shape.size.y * sy);
        // A mirrored node flips an axis; a box is the same box either way, so its x axis decides.
        k.angle = std::atan2(axisX.y, axisX.x);
    } else {
        // A circle cannot be stretched, so the larger axis scale wins: radius 0.5 under scale (2,
        // 3) gives 1.5.
        k.radius = std::max(kMinHalfExtent, shape.radius * std::max(sx, sy));
    }
    return k;
}

namespace {
// The casts rely on the key's kind matching the shape object, so a collider has to report the same
// Kind for as long as its fixture lives.
void WriteShape(b2Shape& s, const ShapeKey& k) {
    if (k.kind == Collider2D::Shape::Kind::Box) {
        static_cast<b2PolygonShape&>(s).SetAsBox(k.hx, k.hy, b2Vec2(k.cx, k.cy), k.angle);
    } else {
        auto& circle = static_cast<b2CircleShape&>(s);
        circle.m_p.Set(k.cx, k.cy);
        circle.m_radius = k.radius;
    }
}
}  // namespace

void WorldImpl::BuildFixture(ColliderEntry& e) {
    Collider2D& c = *e.collider;
    BodyEntry& be = *e.attached;
    b2Body* body = be.body;
    // Turning a trigger solid (or back) starts its contacts afresh, so they are reported as the right kind.
    if (e.fixture && e.fixture->IsSensor() != c.IsTrigger()) DestroyFixture(e);
    const ShapeKey key = ComputeShape(e);
    const float density = c.IsTrigger() ? 0.f : c.Density();
    if (!e.fixture) {
        b2PolygonShape box;
        b2CircleShape circle;
        b2Shape* shape = key.kind == Collider2D::Shape::Kind::Box ? static_cast<b2Shape*>(&box) : &circle;
        WriteShape(*shape, key);
        b2FixtureDef def;
        def.shape = shape;
        def.density = density;
        def.friction = c.Friction();
        def.restitution = c.Restitution();
        def.isSensor = c.IsTrigger();
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(&e);
        // The first shape of an empty world has nothing to re-filter against a matrix set before it.
        if (fixtureCount_ == 0) appliedLayersVersion_ = layers.Version();
        e.fixture = body->CreateFixture(&def);
        ++fixtureCount_;
        e.key = key;
        ApplyMass(be);
    } else {
        bool massChanged = false;
        if (!(key == e.key)) {
            // Edited in place, so that an area that grows or shrinks keeps the contacts it still has.
            WriteShape(*e.fixture->GetShape(), key);
            e.key = key;
            body->SetTransform(body->GetPosition(), body->GetAngle());  // refreshes the broad-phase box
            needPairs_ = true;
            massChanged = true;
        }
        if (e.fixture->GetFriction() != c.Friction()) e.fixture->SetFriction(c.Friction());
        if (e.fixture->GetRestitution() != c.Restitution()) e.fixture->SetRestitution(c.Restitution());
        if (e.fixture->GetDensity() != density) {
            e.fixture->SetDensity(density);
            massChanged = true;
        }
        if (massChanged) ApplyMass(be);
    }
    // Zero when the collider sits on the body's own node; otherwise PreStep compares it to notice
    // a child moving relative to its body.
    e.chainStamp = ChainStamp(&c.GetNode(), be.node);
}

void WorldImpl::ReleaseCollider(ColliderEntry& e) {
    if (e.dead) return;
    DestroyFixture(e);
    Attach(e, nullptr);
    if (e.own) {
        BodyEntry* own = e.own;
        e.own = nullptr;
        own->owner = nullptr;
        ReleaseBody(*own);
    }
    e.dead = true;
    SwapRemove(colliders_, e, deadColliders_);
}

void WorldImpl::QueueSubtree(Node& root) {
    std::vector<Node*> stack{&root};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        for (auto& comp : n->Components()) {
            if (auto* c = dynamic_cast<Collider2D*>(comp.get()); c && c->entry_ && !c->entry_->queued) {
                c->entry_->queued = true;
                queue_.push_back({nullptr, c->entry_});
                // Stamps summed over different ancestors can coincide, as 3 + 4 does under an old
                // and a new parent both at version 4, so after a change of parent an equal stamp
                // no longer proves that nothing moved.
                if (c->entry_->own) c->entry_->own->stampValid = false;
            } else if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get()); rb && rb->entry_) {
                rb->entry_->stampValid = false;
            }
        }
        for (auto& ch : n->Children()) stack.push_back(ch.get());
    }
}

void WorldImpl::LayerChanged(Node& node) {
    for (auto& comp : node.Components())
        if (auto* c = dynamic_cast<Collider2D*>(comp.get()); c && c->entry_) Touch(*c->entry_);
}

void WorldImpl::ParentChanged(Node& node) {
    if (bodies_.empty() && colliders_.empty()) return;
    QueueSubtree(node);
    Flush();
}

// ---- the step ------------------------------------------------------------------------------------

bool WorldImpl::SyncFromNode(BodyEntry& e, bool force) {
    // Copies the node's transform into the body when a node on its chain has moved, or regardless
    // when forced.
    const std::uint32_t stamp = ChainStamp(e.node, nullptr);
    // Skipping on an equal stamp also keeps a position read back from the node, with its rounding,
    // from replacing the one physics computed.
    if (!force && e.stampValid && stamp == e.stamp) return false;
    e.stamp = stamp;
    e.stampValid = true;
    const Vec2 p = e.node->WorldPosition();
    const b2Vec2 pos(p.x, p.y);
    const float angle = e.node->WorldRotation() * kDegToRad;
    if (force || !(pos == e.lastPos) || angle != e.lastAngle) {
        e.body->SetTransform(pos, angle);
        e.lastPos = pos;
        e.lastAngle = angle;
        needPairs_ = true;
    }
    const Vec2 scale = e.node->LossyScale();
    if (scale != e.scale) {
        e.scale = scale;
        for (ColliderEntry* c : e.colliders)
            if (c->fixture) BuildFixture(*c);
    }
    return true;
}

void WorldImpl::PreStep() {
    Flush();
    if (layers.Version() != appliedLayersVersion_) {
        appliedLayersVersion_ = layers.Version();
        for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
        needPairs_ = true;
    }
    bool continuous = false;
    for (auto& be : bodies_) {
        BodyEntry& e = *be;
        if (!e.enabled) continue;
        continuous |= e.continuous;
        SyncFromNode(e, false);
        // Colliders on child nodes follow their node's moves relative to the body.
        for (ColliderEntry* c : e.colliders) {
            if (c->node == e.node || !c->fixture) continue;
            if (ChainStamp(c->node, e.node) != c->chainStamp) BuildFixture(*c);
        }
    }
    // Box2D has one switch for the whole world; it is on when at least one enabled body asks for
    // it.
    world.SetContinuousPhysics(continuous);
    if (needPairs_) {
        // Pairs for bodies moved by hand or re-filtered are otherwise found only at the end of the
        // step, one step late.
        const_cast<b2ContactManager&>(world.GetContactManager()).FindNewContacts();
        needPairs_ = false;
    }
}

void WorldImpl::PostStep() {
    moved_.clear();
    for (auto& be : bodies_) {
        BodyEntry& e = *be;
        if (!e.enabled || e.owner) continue;
        b2Body* b = e.body;
        if (b->GetType() == b2_staticBody) continue;
        const b2Vec2 p = b->GetPosition();
        const float angle = b->GetAngle();
        if (p == e.lastPos && angle == e.lastAngle) continue;
        e.node->SetWorldPosition({p.x, p.y});
        if (angle != e.lastAngle) {
            // World minus local rotation is what the parents contribute: with world 50 and local
            // 20 they add 30, so a body at 90 degrees is written as local 60.
            const float parentRotation = e.node->WorldRotation() - e.node->LocalRotation();
            e.node->SetLocalRotation(angle * kRadToDeg - parentRotation);
        }
        e.lastPos = p;
        e.lastAngle = angle;
        moved_.push_back(&e);
    }
    // After every write, so that a body below another moved body sees the final versions.
    for (BodyEntry* e : moved_) e->stamp = ChainStamp(e->node, nullptr);
}

// Nodes are written before the hooks run, so a hook sees them where the step left them. The last
// Flush applies what the hooks asked for; trigger exits that it causes stay in events_ until the
// next round.
void WorldImpl::Step(float dt) {
    PreStep();
    {
        FlagScope scope(inStep_);
        world.Step(dt, velocityIterations, positionIterations);
    }
    ++steps;
    PostStep();
    DeliverRound();
    Flush();
}

// ---- contacts ------------------------------------------------------------------------------------

bool WorldImpl::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return layers.Collides(EntryOf(a)->layer, EntryOf(b)->layer);
}

// Only records, because Box2D does not allow bodies or fixtures to change during the callback. A
// sensor contact becomes a touching pair plus an enter event. A solid one has its manifold copied
// at once, since the b2Contact may be gone and the velocities changed by the time events are
// delivered.
void WorldImpl::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    ColliderEntry* a = EntryOf(fa);
    ColliderEntry* b = EntryOf(fb);
    if (fa->IsSensor() || fb->IsSensor()) {
        const auto index = static_cast<std::uint32_t>(touching_.size());
        if (spareIndexNodes_.empty()) {
            touchingIndex_[contact] = index;
        } else {
            auto node = std::move(spareIndexNodes_.back());
            spareIndexNodes_.pop_back();
            node.key() = contact;
            node.mapped() = index;
            touchingIndex_.insert(std::move(node));
        }
        touching_.push_back({a->handle, b->handle, contact});
        events_.push_back(MakeEvent(ContactEvent::Kind::TriggerEnter, a->handle, b->handle));
        return;
    }
    ContactEvent ev = MakeEvent(ContactEvent::Kind::CollisionEnter, a->handle, b->handle);
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    ev.pointCount = std::min(contact->GetManifold()->pointCount, 2);
    ev.normal = {wm.normal.x, wm.normal.y};
    for (int i = 0; i < ev.pointCount; ++i) {
        ev.points[i] = {wm.points[i].x, wm.points[i].y};
        ev.separations[i] = wm.separations[i];
    }
    const b2Vec2 at = ev.pointCount > 0 ? wm.points[0] : fb->GetBody()->GetWorldCenter();
    // Velocity is taken at the contact point, so spin counts: 2 radians per second at 0.5 from the
    // centre adds 1.
    const b2Vec2 rel = fb->GetBody()->GetLinearVelocityFromWorldPoint(at) -
                       fa->GetBody()->GetLinearVelocityFromWorldPoint(at);
    ev.relativeVelocity = {rel.x, rel.y};
    events_.push_back(std::move(ev));
}

void WorldImpl::EndContact(b2Contact* contact) {
    auto it = touchingIndex_.find(contact);
    if (it == touchingIndex_.end()) return;  // solid contacts report their start only
    const std::uint32_t i = it->second;
    spareIndexNodes_.push_back(touchingIndex_.extract(it));
    events_.push_back(MakeEvent(ContactEvent::Kind::TriggerExit, touching_[i].a, touching_[i].b));
    // The last pair fills the gap and its index is corrected: with three pairs, ending number 0
    // moves pair 2 to 0. List and map must agree, or a later exit would name the wrong pair.
    if (i + 1 != touching_.size()) {
        touching_[i] = std::move(touching_.back());
        touchingIndex_[touching_[i].contact] = i;
    }
    touching_.pop_back();
}

namespace {

using TriggerHook = void (Component::*)(Collider2D&);

// Calls the hook on every live component of self's node. Stops as soon as a hook makes either
// collider go away (a node freed from inside the hook).
void SendTrigger(const Weak<Collider2D>& self, const Weak<Collider2D>& other, TriggerHook hook) {
    Collider2D* s = self.Get();
    Collider2D* o = other.Get();
    // With either collider gone neither side is called, so a destroyed collider causes no exit
    // hook.
    if (!s || !o) return;
    const auto& comps = s->GetNode().Components();
    // Walked by index with the size read anew, as a hook may add or remove components.
    for (std::size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (!c->IsActiveAndEnabled()) continue;
        (c->*hook)(*o);
        // The list belongs to self's node, so it must not be read again once that collider is
        // gone.
        if (!self || !other) return;
    }
}

void SendCollision(const Weak<Collider2D>& self, const Weak<Collider2D>& other, const ContactEvent& ev,
                   bool selfIsA) {
    Collider2D* s = self.Get();
    Collider2D* o = other.Get();
    if (!s || !o) return;
    Collision2D col;
    col.collider = o;
    col.ownCollider = s;
    col.rigidbody = o->AttachedRigidbody();
    col.ownRigidbody = s->AttachedRigidbody();
    // The event's normal runs from a to b; each side gets it pointing at itself.
    col.normal = selfIsA ? -ev.normal : ev.normal;
    // With a moving at (3, 0) and b at rest the event holds (-3, 0): a receives that, and b
    // receives (3, 0).
    col.relativeVelocity = selfIsA ? ev.relativeVelocity : -ev.relativeVelocity;
    col.contactCount = ev.pointCount;
    for (int i = 0; i < ev.pointCount; ++i) col.contacts[i] = {ev.points[i], ev.separations[i]};
    const auto& comps = s->GetNode().Components();
    for (std::size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (!c->IsActiveAndEnabled()) continue;
        c->OnCollisionEnter2D(col);
        if (!self || !other) return;
    }
}

}  // namespace

// Side a is served first. Its hooks may destroy a collider, in which case the call for side b
// finds an empty handle and does nothing.
void WorldImpl::Deliver(const ContactEvent& ev) {
    switch (ev.kind) {
        case ContactEvent::Kind::TriggerEnter:
            SendTrigger(ev.a, ev.b, &Component::OnTriggerEnter2D);
            SendTrigger(ev.b, ev.a, &Component::OnTriggerEnter2D);
            break;
        case ContactEvent::Kind::TriggerExit:
            SendTrigger(ev.a, ev.b, &Component::OnTriggerExit2D);
            SendTrigger(ev.b, ev.a, &Component::OnTriggerExit2D);
            break;
        case ContactEvent::Kind::CollisionEnter:
            SendCollision(ev.a, ev.b, ev, true);
            SendCollision(ev.b, ev.a, ev, false);
            break;
    }
}

void WorldImpl::DeliverRound() {
    FlagScope scope(locked_);
    // Box2D is not touched until the round is over, so the touching list holds still meanwhile.
    round_.swap(events_);
    for (const ContactEvent& ev : round_) Deliver(ev);
    // Pairs that began in this step and still touch are listed already, so they get enter and then
    // stay in the same round.
    for (const TriggerPair& p : touching_) {
        SendTrigger(p.a, p.b, &Component::OnTriggerStay2D);
        SendTrigger(p.b, p.a, &Component::OnTriggerStay2D);
    }
    round_.clear();
}

}  // namespace physics_detail

// ---- the module ------------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Engine& /*engine*/) : impl_(std::make_unique<physics_detail::WorldImpl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

LayerMatrix& PhysicsWorld::Layers() {
    return impl_->layers;
}
const LayerMatrix& PhysicsWorld::Layers() const {
    return impl_->layers;
}

Vec2 PhysicsWorld::Gravity() const {
    const b2Vec2 g = impl_->world.GetGravity();
    return {g.x, g.y};
}
void PhysicsWorld::SetGravity(Vec2 gravity) {
    // Box2D does not wake sleeping bodies for a new gravity; with sleeping turned off, moving
    // bodies feel it at the next step.
    impl_->world.SetGravity(b2Vec2(gravity.x, gravity.y));
}

void PhysicsWorld::SetSolverIterations(int velocity, int position) {
    // At least one iteration of each kind is kept: 0 or -3 becomes 1.
    impl_->velocityIterations = std::max(1, velocity);
    impl_->positionIterations = std::max(1, position);
}

std::uint64_t PhysicsWorld::StepCount() const {
    return impl_->steps;
}

void PhysicsWorld::OnFixedStep(float dt) {
    impl_->Step(dt);
}
void PhysicsWorld::OnNodeLayerChanged(Node& node) {
    impl_->LayerChanged(node);
}
void PhysicsWorld::OnNodeParentChanged(Node& node) {
    impl_->ParentChanged(node);
}

}  // namespace engine
