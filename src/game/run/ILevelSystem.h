#pragma once
#include "kit/Architecture.h"

namespace tarnwick {

class ILevelSystem : public kit::ISystem {
public:
};

}  // namespace tarnwick
