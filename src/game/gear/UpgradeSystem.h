#pragma once
#include "game/gear/IUpgradeSystem.h"

namespace tarnwick {

class UpgradeSystem : public IUpgradeSystem {
  public:
    void TriggerUpgrade(int upgradeID) override;

  protected:
    void OnInit() override;
};

}  // namespace tarnwick
