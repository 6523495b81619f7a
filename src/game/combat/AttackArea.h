#pragma once
#include "engine/scene/Component.h"

namespace tarnwick {

// The trigger in front of a fighter ("Body/AttackArea"): while another body stays in it, the
// fighter it belongs to attacks that body.
class Character;

class AttackArea : public engine::Component {
  public:
    void OnTriggerStay2D(engine::Collider2D& other) override;

  private:
    Character* owner_ = nullptr;  // above this node, so it lives as long as the area
};

}  // namespace tarnwick
