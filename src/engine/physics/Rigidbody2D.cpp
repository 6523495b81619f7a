/*
 * Settings are stored here and reach the simulation by touching the body's entry in the physics
 * world, not by editing the Box2D body. Motion takes a second path: while the body is live,
 * velocity and force calls go straight to Box2D, and otherwise they wait in the pending fields.
 * OnEnable fetches the world and registers the entry, so setters called before it only store their
 * values.
 */
#include "engine/physics/Rigidbody2D.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// NaN, infinity and negative values are logged and become 0, so a drag of -2 is stored as 0.
float NonNegative(float v, const char* what, const Node& node) {
    if (std::isfinite(v) && v >= 0) return v;
    log::Error(std::string("Rigidbody2D on \"") + node.Path() + "\": " + what +
               " must be zero or more, got " + std::to_string(v) + "; using 0");
    return 0;
}

}  // namespace

Rigidbody2D::~Rigidbody2D() {
    Release();
}

void Rigidbody2D::Release() {
    if (!entry_ || !world_) return;
    physics_detail::BodyEntry* e = entry_;
    // Cleared before the hand-over, so the destructor's call after OnDestroy finds no entry and
    // does nothing.
    entry_ = nullptr;
    world_->Orphan(*e);
}

void Rigidbody2D::OnEnable() {
    if (!world_) world_ = &GetEngine()->Module<PhysicsWorld>().Impl();
    if (!entry_) entry_ = world_->Register(*this);
    world_->Touch(*entry_);
}

// The entry is kept while disabled, so a later OnEnable touches the same one instead of
// registering again.
void Rigidbody2D::OnDisable() {
    Changed();
}
void Rigidbody2D::OnDestroy() {
    Release();
}

void Rigidbody2D::Changed() {
    if (entry_ && world_) world_->Touch(*entry_);
}

// A queued entry counts as not live even when it has a body, which sends motion to the pending
// fields.
bool Rigidbody2D::Live() const {
    return entry_ && entry_->body && entry_->enabled && !entry_->queued;
}

void Rigidbody2D::SetBodyType(BodyType2D type) {
    if (type_ == type) return;
    type_ = type;
    Changed();
}

// Box2D reports zero mass for static and kinematic bodies, so only a settled dynamic body is
// asked. Otherwise the set mass is returned or, with auto mass, the sum over the fixtures: 1.5 and
// 0.5 kg give 2, and no body gives 0.
float Rigidbody2D::Mass() const {
    if (entry_ && entry_->body && entry_->body->GetType() == b2_dynamicBody && !entry_->queued)
        return entry_->body->GetMass();
    if (!autoMass_) return mass_;
    float sum = 0;
    if (entry_ && entry_->body)
        for (const b2Fixture* f = entry_->body->GetFixtureList(); f; f = f->GetNext()) {
            b2MassData md;
            f->GetMassData(&md);
            sum += md.mass;
        }
    return sum;
}

void Rigidbody2D::SetMass(float kg) {
    constexpr float kMinMass = 0.0001f;
    // The finite test is needed because NaN compares false with kMinMass and would pass as a valid
    // mass.
    if (!std::isfinite(kg) || kg < kMinMass) {
        log::Error("Rigidbody2D on \"" + GetNode().Path() + "\": mass must be positive, got " +
                   std::to_string(kg) + "; using " + std::to_string(kMinMass));
        kg = kMinMass;
    }
    mass_ = kg;
    Changed();
}

void Rigidbody2D::SetUseAutoMass(bool autoMass) {
    autoMass_ = autoMass;
    Changed();
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = std::isfinite(scale) ? scale : 0.f;
    Changed();
}

void Rigidbody2D::SetLinearDrag(float drag) {
    linearDrag_ = NonNegative(drag, "linear drag", GetNode());
    Changed();
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = NonNegative(drag, "angular drag", GetNode());
    Changed();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    Changed();
}

void Rigidbody2D::SetContinuous(bool continuous) {
    continuous_ = continuous;
    Changed();
}

Vec2 Rigidbody2D::Velocity() const {
    if (Live()) {
        const b2Vec2 v = entry_->body->GetLinearVelocity();
        return {v.x, v.y};
    }
    return hasPendingVelocity_ ? pendingVelocity_ : Vec2{};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
    if (Live()) {
        entry_->body->SetLinearVelocity(b2Vec2(v.x, v.y));
        return;
    }
    hasPendingVelocity_ = true;
    pendingVelocity_ = v;
    pendingImpulse_ = {};  // a velocity set later overrides an earlier push
}

float Rigidbody2D::AngularVelocity() const {
    // Box2D uses radians per second and callers use degrees, so the getter divides by the factor
    // the setter multiplies by.
    if (Live()) return entry_->body->GetAngularVelocity() / kDegToRad;
    return hasPendingAngular_ ? pendingAngular_ : 0.f;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (Live()) {
        entry_->body->SetAngularVelocity(degreesPerSecond * kDegToRad);
        return;
    }
    hasPendingAngular_ = true;
    pendingAngular_ = degreesPerSecond;
}

// Pending pushes add up: two impulses of (1, 0) wait as (2, 0). On a live body, the true argument
// wakes it if it sleeps.
void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (Live()) {
        const b2Vec2 f(force.x, force.y);
        if (mode == ForceMode2D::Impulse)
            entry_->body->ApplyLinearImpulseToCenter(f, true);
        else
            entry_->body->ApplyForceToCenter(f, true);
        return;
    }
    (mode == ForceMode2D::Impulse ? pendingImpulse_ : pendingForce_) += force;
}

Vec2 Rigidbody2D::Position() const {
    // Needs only a body, not a live one, so a disabled or queued entry that has a body still
    // reports that body's position.
    if (entry_ && entry_->body) {
        const b2Vec2 p = entry_->body->GetPosition();
        return {p.x, p.y};
    }
    return GetNode().WorldPosition();
}

}  // namespace engine
