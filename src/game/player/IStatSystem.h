/*
 * Holds the kill count as an observable value that starts at 0.
 */
#pragma once
#include "kit/Architecture.h"
#include "kit/ObservableValue.h"

namespace tarnwick {

class IStatSystem : public kit::ISystem {
  public:
    kit::ObservableValue<int> KillCount{0};
};

}  // namespace tarnwick
