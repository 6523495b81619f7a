#pragma once
#include "kit/Architecture.h"

namespace tarnwick {

class ICreatEnemySystem : public kit::ISystem {
public:
};

}  // namespace tarnwick
