#pragma once
#include "kit/Architecture.h"

namespace tarnwick {

class ICardSystem : public kit::ISystem {
public:
};

}  // namespace tarnwick
