#pragma once
#include "kit/Architecture.h"

namespace tarnwick {

class IPotionSystem : public kit::ISystem {
public:
};

}  // namespace tarnwick
