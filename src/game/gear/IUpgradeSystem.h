#pragma once
#include "kit/Architecture.h"

namespace tarnwick {

class IUpgradeSystem : public kit::ISystem {
  public:
    // Applies one blessing purchase; a continued run replays its saved blessings through it.
    virtual void TriggerUpgrade(int upgradeID) = 0;
};

}  // namespace tarnwick
