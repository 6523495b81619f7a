/*
 * Implements ISettlementSystem by overriding its initialisation hook, adding no state.
 */
#pragma once
#include "game/run/ISettlementSystem.h"

namespace tarnwick {

class SettlementSystem : public ISettlementSystem {
  protected:
    void OnInit() override;
};

}  // namespace tarnwick
