/*
 * Circle shape whose radius is made finite and non-negative before Changed passes it on; GetShape
 * reports it without the node's scale.
 */
#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
  public:
    float Radius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = CheckedLength(radius, "circle radius");
        Changed();
    }
    Shape GetShape() const override { return {Shape::Kind::Circle, {}, radius_}; }

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
