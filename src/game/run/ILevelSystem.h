#pragma once
#include "kit/Architecture.h"
#include "kit/ObservableValue.h"

namespace tarnwick {

class ILevelSystem : public kit::ISystem {
  public:
    // The run's level number, 1 for the first level; raised by one on every AddLevel.
    kit::ObservableValue<int> Level{0};
};

}  // namespace tarnwick
