#pragma once
#include "kit/Architecture.h"
#include "kit/ObservableValue.h"

namespace tarnwick {

// Settles what a battle pays: gold for the run, SuperGold for the profile.
class IBattleSystem : public kit::ISystem {
  public:
    // Gold and SuperGold won in the current battle, and SuperGold won in the whole run.
    kit::ObservableValue<int> goldGet{0};
    kit::ObservableValue<int> superGoldGet{1};
    kit::ObservableValue<int> totalSuperGoldGet{0};
};

}  // namespace tarnwick
