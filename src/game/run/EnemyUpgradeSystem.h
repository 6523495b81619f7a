#pragma once
#include "game/run/IEnemyUpgradeSystem.h"

namespace tarnwick {

class EnemyUpgradeSystem : public IEnemyUpgradeSystem {
protected:
    void OnInit() override;
};

}  // namespace tarnwick
