#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace tarnwick {

// Spins its node about the vertical axis at 100 degrees per second of game time. The scene is
// flat, so a turn about y shows as the node's width following the cosine of the angle.
class Rotate : public engine::Component {
  public:
    engine::Vec3 euler;  // degrees; remembered when the node first becomes active

    void Awake() override;
    void Update(float dt) override;

  private:
    engine::Vec2 baseScale_{1, 1};
};

}  // namespace tarnwick
