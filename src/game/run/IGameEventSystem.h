#pragma once
#include "kit/Architecture.h"

namespace tarnwick {

class IGameEventSystem : public kit::ISystem {
public:
};

}  // namespace tarnwick
