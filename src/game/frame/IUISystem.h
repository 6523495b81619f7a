#pragma once
#include "kit/Architecture.h"

namespace tarnwick {

class IUISystem : public kit::ISystem {
public:
};

}  // namespace tarnwick
