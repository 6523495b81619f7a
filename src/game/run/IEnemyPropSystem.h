#pragma once
#include "kit/Architecture.h"

namespace tarnwick {

// Enemy strength from the enemy-level rows, grown with the run's level and the difficulty. The
// enemyID arguments are not used; results are whole numbers (truncated toward zero).
class IEnemyPropSystem : public kit::ISystem {
  public:
    virtual int GetATK(int enemyPropID, int enemyID) const = 0;
    virtual int GetHP(int enemyPropID, int enemyID) const = 0;
    virtual int GetDEF(int enemyPropID, int enemyID) const = 0;
    virtual int GetLevel(int enemyPropID) const = 0;
};

}  // namespace tarnwick
