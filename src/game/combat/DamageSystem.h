#pragma once
#include "game/combat/IDamageSystem.h"

namespace tarnwick {

class DamageSystem : public IDamageSystem {
protected:
    void OnInit() override;
};

}  // namespace tarnwick
