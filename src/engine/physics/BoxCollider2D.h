/*
 * Box shape whose width and height pass through CheckedLength before Changed has the world
 * reconcile the fixture; GetShape reports the size without node scale.
 */
#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
  public:
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size) {
        size_ = {CheckedLength(size.x, "box width"), CheckedLength(size.y, "box height")};
        Changed();
    }
    Shape GetShape() const override { return {Shape::Kind::Box, size_, 0}; }

  private:
    Vec2 size_{1, 1};
};

}  // namespace engine
