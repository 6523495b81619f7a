#pragma once
#include "game/gear/IUpgradeSystem.h"

namespace tarnwick {

class UpgradeSystem : public IUpgradeSystem {
protected:
    void OnInit() override;
};

}  // namespace tarnwick
