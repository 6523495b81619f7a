/*
 * Moves a node left in world space along with the player's speed, looking the player model up on
 * first use and doing nothing while there is none.
 */
#include "game/combat/OtherObject.h"

#include "engine/scene/Node.h"
#include "game/player/IPlayerModel.h"

namespace tarnwick {

IPlayerModel* OtherObject::DriftModel() {
    if (!driftModel_) driftModel_ = GetModel<IPlayerModel>();
    return driftModel_;
}

void OtherObject::Drift(float dt) {
    IPlayerModel* model = DriftModel();
    if (!model) return;
    const float speed = model->CurrentMoveSpeed.Value();
    if (speed == 0) return;
    engine::Vec2 p = GetNode().WorldPosition();
    // At speed 10 and scale 0.15, a 0.02 s step moves the node by 0.03.
    p.x -= speed * scale * dt;
    GetNode().SetWorldPosition(p);
}

void OtherObject::FixedUpdate(float dt) {
    Drift(dt);
}

}  // namespace tarnwick
