#pragma once
#include "game/run/IGameEventSystem.h"

namespace tarnwick {

class GameEventSystem : public IGameEventSystem {
protected:
    void OnInit() override;
};

}  // namespace tarnwick
