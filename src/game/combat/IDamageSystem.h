#pragma once
#include "kit/Architecture.h"

namespace tarnwick {

class IDamageSystem : public kit::ISystem {
public:
};

}  // namespace tarnwick
