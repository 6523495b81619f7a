#pragma once
#include "game/run/IEnemySystem.h"

namespace tarnwick {

class EnemySystem : public IEnemySystem {
protected:
    void OnInit() override;
};

}  // namespace tarnwick
