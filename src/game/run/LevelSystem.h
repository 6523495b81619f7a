/*
 * Implements ILevelSystem with one event handler, registered at initialisation.
 */
#pragma once
#include "game/run/ILevelSystem.h"

namespace tarnwick {

class LevelSystem : public ILevelSystem {
  protected:
    void OnInit() override;
};

}  // namespace tarnwick
