#pragma once
#include "game/player/IPlayerSaveModel.h"

namespace tarnwick {

class PlayerSaveModel : public IPlayerSaveModel {
protected:
    void OnInit() override;
};

}  // namespace tarnwick
