#pragma once
#include "kit/Architecture.h"

namespace tarnwick {

class IBattleSystem : public kit::ISystem {
public:
};

}  // namespace tarnwick
