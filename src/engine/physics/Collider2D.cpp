/*
 * Connects collider components to their entries in the physics world. Enabling registers an entry
 * once; the setters store their value first and then touch the entry, so the world reads the new
 * state when it reconciles. Destruction hands the entry back for the world to free.
 */
#include "engine/physics/Collider2D.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Node.h"

namespace engine {

Node& Collision2D::GetNode() const {
    return collider->GetNode();
}

Collider2D::~Collider2D() {
    Release();
}

void Collider2D::Release() {
    if (!entry_ || !world_) return;
    physics_detail::ColliderEntry* e = entry_;
    // Cleared before the hand-over, so the destructor's call after OnDestroy finds nothing left to
    // release.
    entry_ = nullptr;
    world_->Orphan(*e);
}

void Collider2D::OnEnable() {
    if (!world_) world_ = &GetEngine()->Module<PhysicsWorld>().Impl();
    if (!entry_) entry_ = world_->Register(*this);
    world_->Touch(*entry_);
}

void Collider2D::OnDisable() {
    Changed();
}
void Collider2D::OnDestroy() {
    Release();
}

void Collider2D::Changed() {
    if (entry_ && world_) world_->Touch(*entry_);
}

float Collider2D::CheckedLength(float value, const char* what) const {
    // Returns a usable length for bad input: -2 becomes 2, while NaN and infinity become 0.
    if (std::isfinite(value) && value >= 0) return value;
    log::Error(std::string("Collider2D on \"") + (node() ? GetNode().Path() : std::string("?")) +
               "\": " + what + " must be zero or more, got " + std::to_string(value) + "; using " +
               std::to_string(std::isfinite(value) ? -value : 0.f));
    return std::isfinite(value) ? -value : 0.f;
}

void Collider2D::SetOffset(Vec2 offset) {
    if (offset == offset_) return;
    offset_ = offset;
    Changed();
}

void Collider2D::SetTrigger(bool trigger) {
    if (trigger == trigger_) return;
    trigger_ = trigger;
    Changed();
}

void Collider2D::SetDensity(float density) {
    density_ = CheckedLength(density, "density");
    Changed();
}

void Collider2D::SetFriction(float friction) {
    friction_ = CheckedLength(friction, "friction");
    Changed();
}

void Collider2D::SetRestitution(float restitution) {
    restitution_ = CheckedLength(restitution, "restitution");
    Changed();
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    // While a change is queued the stored body may be out of date, so the parents are searched
    // instead.
    if (entry_ && entry_->attached && !entry_->queued) return entry_->attached->rb;  // null for its own body
    return node() ? GetNode().GetComponentInParent<Rigidbody2D>() : nullptr;
}

}  // namespace engine
