#pragma once
#include <map>

#include "kit/Architecture.h"

namespace tarnwick {

class IUpgradeSystem : public kit::ISystem {
  public:
    // Records the blessing in the run save, then applies it.
    virtual void TriggerUpgradeAndSave(int upgradeID) = 0;
    // Applies one blessing purchase.
    virtual void TriggerUpgrade(int upgradeID) = 0;
    // A blessing of a continued run: counted as bought, then applied, so the window prices the
    // next purchase from what the run already holds.
    virtual void ContinueUpgrade(int upgradeID) = 0;

    // Blessing ID to times bought in this run; the window raises a count before applying it.
    std::map<int, int> upgradeLevel;
};

}  // namespace tarnwick
