#pragma once
#include "kit/Architecture.h"

namespace tarnwick {

class IEquipmentFunctionSystem : public kit::ISystem {
public:
};

}  // namespace tarnwick
