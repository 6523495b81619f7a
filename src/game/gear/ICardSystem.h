#pragma once
#include "kit/Architecture.h"

namespace tarnwick {

class ICardSystem : public kit::ISystem {
  public:
    // Applies a card; a continued run replays its saved cards through it.
    virtual void TriggerACard(int eventID, int cardLevel, float eventValue) = 0;
};

}  // namespace tarnwick
