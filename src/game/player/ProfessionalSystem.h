/*
 * Declares the system whose start-up hook registers its reset handler.
 */
#pragma once
#include "game/player/IProfessionalSystem.h"

namespace tarnwick {

class ProfessionalSystem : public IProfessionalSystem {
  protected:
    void OnInit() override;
};

}  // namespace tarnwick
