#pragma once
#include "kit/Architecture.h"
#include "kit/ObservableValue.h"

namespace tarnwick {

class IPotionSystem : public kit::ISystem {
  public:
    // Drinks the run's potion: it is spent in the run save (saved at once), then it acts.
    virtual void UsePotion() = 0;

    // The run's potion (0: none); set by the player fighter at run start and on continue.
    kit::ObservableValue<int> potionID{0};
};

}  // namespace tarnwick
