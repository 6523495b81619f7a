#pragma once
#include "kit/Architecture.h"
#include "kit/ObservableValue.h"

namespace tarnwick {

// The player's profession for the current run (a ProfessionalData key; 0 is the starting one).
class IProfessionalSystem : public kit::ISystem {
  public:
    kit::ObservableValue<int> Player_Professional{11};
};

}  // namespace tarnwick
