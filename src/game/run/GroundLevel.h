#pragma once
#include "game/frame/IControllerExtension.h"

namespace tarnwick {

// Marks the ground the fighters stand on; hands itself to the map-event system when it first
// becomes active.
class GroundLevel : public IControllerExtension {
  public:
    void Start() override;
};

}  // namespace tarnwick
