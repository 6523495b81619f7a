#pragma once
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

namespace physics_detail {
struct BodyEntry;
class WorldImpl;
}  // namespace physics_detail

enum class BodyType2D : std::uint8_t { Dynamic, Kinematic, Static };
enum class ForceMode2D : std::uint8_t {
    Force,    // acts during the next fixed step only (newtons)
    Impulse,  // changes the velocity at once (newton seconds)
};

// A simulated body for the colliders on its node and below. The body's origin is the node's world
// position; after each step the body moves its node, and a node moved by hand moves its body.
class Rigidbody2D final : public Component {
  public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    BodyType2D BodyType() const { return type_; }
    void SetBodyType(BodyType2D type);

    // By default the mass is the one set here (1 kg unless set); with auto mass it is the sum of
    // density x area over the solid colliders (triggers weigh nothing).
    float Mass() const;
    void SetMass(float kg);
    bool UseAutoMass() const { return autoMass_; }
    void SetUseAutoMass(bool autoMass);

    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    float LinearDrag() const { return linearDrag_; }
    void SetLinearDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool FreezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    // Bodies are moved in discrete steps; a continuous one is swept so that, fast, it cannot pass
    // through a thin shape between two steps. While any body is continuous, every body is swept
    // against static shapes, at a cost (Box2D sweeps per world).
    bool Continuous() const { return continuous_; }
    void SetContinuous(bool continuous);

    // Motion asked for before the body is in the world (or inside a contact hook that is still
    // changing it) is kept and applied when it arrives.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    float AngularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    // World position of the body's origin (the node's world position between steps).
    Vec2 Position() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class physics_detail::WorldImpl;
    bool Live() const;
    void Changed();
    void Release();

    BodyType2D type_ = BodyType2D::Dynamic;
    float mass_ = 1;
    float gravityScale_ = 1;
    float linearDrag_ = 0;
    float angularDrag_ = 0;
    bool autoMass_ = false;
    bool freezeRotation_ = false;
    bool continuous_ = false;

    bool hasPendingVelocity_ = false;
    bool hasPendingAngular_ = false;
    Vec2 pendingVelocity_;
    float pendingAngular_ = 0;
    Vec2 pendingImpulse_;
    Vec2 pendingForce_;

    physics_detail::WorldImpl* world_ = nullptr;
    physics_detail::BodyEntry* entry_ = nullptr;
};

}  // namespace engine
