#pragma once
#include "kit/Architecture.h"

namespace tarnwick {

class IUpgradeSystem : public kit::ISystem {
public:
};

}  // namespace tarnwick
