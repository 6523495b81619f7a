#include "game/player/PlayerSaveModel.h"

namespace tarnwick {

void PlayerSaveModel::OnInit() {}

}  // namespace tarnwick
