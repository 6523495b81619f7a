#pragma once
#include "game/run/IBattleSystem.h"

namespace tarnwick {

class BattleSystem : public IBattleSystem {
protected:
    void OnInit() override;
};

}  // namespace tarnwick
