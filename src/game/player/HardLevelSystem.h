/*
 * A concrete IHardLevelSystem that adds only its OnInit override.
 */
#pragma once
#include "game/player/IHardLevelSystem.h"

namespace tarnwick {

class HardLevelSystem : public IHardLevelSystem {
protected:
    void OnInit() override;
};

}  // namespace tarnwick
