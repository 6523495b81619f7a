#pragma once
#include "game/gear/ICardSystem.h"

namespace tarnwick {

class CardSystem : public ICardSystem {
  public:
    void TriggerACard(int eventID, int cardLevel, float eventValue) override;

  protected:
    void OnInit() override;
};

}  // namespace tarnwick
