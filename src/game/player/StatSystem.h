/*
 * Declares the kill counter's system, whose start-up hook does nothing.
 */
#pragma once
#include "game/player/IStatSystem.h"

namespace tarnwick {

class StatSystem : public IStatSystem {
  protected:
    void OnInit() override;
};

}  // namespace tarnwick
