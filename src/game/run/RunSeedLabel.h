#pragma once
#include "game/frame/IControllerExtension.h"

namespace tarnwick {

// "种子：N" on the settings panel, so a player can note the run's seed and replay it.
class RunSeedLabel : public IControllerExtension {
  public:
    void OnEnable() override;
};

}  // namespace tarnwick
