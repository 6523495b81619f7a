/*
 * Advances an angle every frame and derives the node's width from it, using the rotation and scale
 * that Awake captured, so Awake has to run before the first Update.
 */
#include "game/frame/Rotate.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace tarnwick {

void Rotate::Awake() {
    euler = {0, 0, GetNode().LocalRotation()};
    baseScale_ = GetNode().LocalScale();
}

void Rotate::Update(float dt) {
    // Wrapping at 360 keeps the value small, so float precision holds however long the node spins.
    euler.y = std::fmod(euler.y + 100.f * dt, 360.f);
    engine::Node& n = GetNode();
    n.SetLocalRotation(euler.z);
    // Starts from baseScale_ rather than the current scale, or the cosines would multiply up frame
    // after frame. At 60 degrees the width is half; between 90 and 270 it is negative, which
    // mirrors the node.
    n.SetLocalScale({baseScale_.x * std::cos(euler.y * engine::kDegToRad), baseScale_.y});
}

}  // namespace tarnwick
