#pragma once
#include "engine/scene/Component.h"

namespace tarnwick {

// Asks for 60 frames per second when it first becomes active.
class FpsChange : public engine::Component {
  public:
    void Awake() override;
};

}  // namespace tarnwick
