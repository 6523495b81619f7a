#pragma once
#include "kit/Architecture.h"

namespace tarnwick {

class IItemSystem : public kit::ISystem {
public:
};

}  // namespace tarnwick
