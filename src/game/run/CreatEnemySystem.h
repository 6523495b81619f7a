#pragma once
#include "game/run/ICreatEnemySystem.h"

namespace tarnwick {

class CreatEnemySystem : public ICreatEnemySystem {
protected:
    void OnInit() override;
};

}  // namespace tarnwick
