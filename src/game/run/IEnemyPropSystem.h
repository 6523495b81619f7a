#pragma once
#include "kit/Architecture.h"

namespace tarnwick {

class IEnemyPropSystem : public kit::ISystem {
public:
};

}  // namespace tarnwick
