#pragma once
#include "game/run/IEnemyPropSystem.h"

namespace tarnwick {

class EnemyPropSystem : public IEnemyPropSystem {
protected:
    void OnInit() override;
};

}  // namespace tarnwick
