#pragma once
#include "game/gear/IPotionSystem.h"

namespace tarnwick {

class PotionSystem : public IPotionSystem {
  protected:
    void OnInit() override;
};

}  // namespace tarnwick
