#pragma once
#include "kit/Architecture.h"

namespace tarnwick {

class IStatSystem : public kit::ISystem {
public:
};

}  // namespace tarnwick
