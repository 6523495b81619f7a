#pragma once
#include "kit/Architecture.h"

namespace tarnwick {

class IEquipmentSystem : public kit::ISystem {
  public:
};

}  // namespace tarnwick
