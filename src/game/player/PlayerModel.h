#pragma once
#include "game/player/IPlayerModel.h"

namespace tarnwick {

class PlayerModel : public IPlayerModel {
protected:
    void OnInit() override;
};

}  // namespace tarnwick
