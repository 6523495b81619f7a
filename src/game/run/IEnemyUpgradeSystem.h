#pragma once
#include "kit/Architecture.h"

namespace tarnwick {

class IEnemyUpgradeSystem : public kit::ISystem {
public:
};

}  // namespace tarnwick
