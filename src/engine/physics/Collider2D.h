#pragma once
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

class Rigidbody2D;

namespace physics_detail {
struct ColliderEntry;
class WorldImpl;
}  // namespace physics_detail

// A shape in the physics world, placed by its node's transform plus an offset.
// It belongs to the nearest Rigidbody2D on its node or above (an extra shape of that body); with no
// Rigidbody2D above it, it is a static body of its own that follows its node when moved by hand.
// Its layer is its own node's layer. Contact hooks go to the components of the collider's own node.
class Collider2D : public Component {
  public:
    ~Collider2D() override;

    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    // A trigger reports overlaps (enter, stay, exit) and pushes nothing.
    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);

    float Density() const { return density_; }
    void SetDensity(float density);
    float Friction() const { return friction_; }
    void SetFriction(float friction);
    float Restitution() const { return restitution_; }
    void SetRestitution(float restitution);

    Rigidbody2D* AttachedRigidbody() const;

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

    struct Shape {
        enum class Kind : std::uint8_t { Box, Circle } kind = Kind::Box;
        Vec2 size{1, 1};      // box
        float radius = 0.5f;  // circle
    };
    virtual Shape GetShape() const = 0;

  protected:
    Collider2D() = default;
    // Subclasses call this after changing their size.
    void Changed();
    float CheckedLength(float value, const char* what) const;

  private:
    friend class physics_detail::WorldImpl;
    void Release();

    Vec2 offset_;
    float density_ = 1;
    float friction_ = 0.4f;
    float restitution_ = 0;
    bool trigger_ = false;

    physics_detail::WorldImpl* world_ = nullptr;
    physics_detail::ColliderEntry* entry_ = nullptr;
};

}  // namespace engine
