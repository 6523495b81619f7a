#include "game/player/PlayerModel.h"

namespace tarnwick {

void PlayerModel::OnInit() {}

}  // namespace tarnwick
