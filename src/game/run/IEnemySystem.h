#pragma once
#include "kit/Architecture.h"

namespace tarnwick {

class IEnemySystem : public kit::ISystem {
public:
};

}  // namespace tarnwick
