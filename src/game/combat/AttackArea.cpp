/*
 * Hands a body that stays inside the trigger to the fighter above this node, looked up once and
 * kept.
 */
#include "game/combat/AttackArea.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/Node.h"
#include "game/combat/Character.h"

namespace tarnwick {

void AttackArea::OnTriggerStay2D(engine::Collider2D& other) {
    if (!owner_) owner_ = GetNode().GetComponentInParent<Character>();
    if (owner_) owner_->Attack(other);
}

}  // namespace tarnwick
