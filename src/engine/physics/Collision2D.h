#pragma once
#include <array>

#include "engine/scene/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Node;

struct ContactPoint2D {
    Vec2 point;            // world position
    float separation = 0;  // negative while the shapes overlap
};

// One side's view of a contact that began in the last step. The pointers are valid during the hook
// call only; hold engine::Weak handles to keep anything longer.
struct Collision2D {
    Collider2D* collider = nullptr;     // the other collider
    Collider2D* ownCollider = nullptr;  // the receiving side's collider
    Rigidbody2D* rigidbody = nullptr;   // the other collider's body, if it has a Rigidbody2D
    Rigidbody2D* ownRigidbody = nullptr;
    Vec2 normal;            // unit, from the other collider towards this one
    Vec2 relativeVelocity;  // the other body's velocity minus ours, before the impact
    int contactCount = 0;
    std::array<ContactPoint2D, 2> contacts{};

    Node& GetNode() const;  // the other collider's node
};

}  // namespace engine
