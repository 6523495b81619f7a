#include "game/run/EventOverCommand.h"

#include "game/frame/RunEvents.h"
#include "game/player/IPlayerModel.h"

namespace tarnwick {

void EventOverCommand::Execute() {
    if (auto* player = GetModel<IPlayerModel>()) {
        player->maxMoveSpeed = 10.f;
        // The approach stopped the fighter; without this a second map object in a row would wait
        // for a fighter that never walks to it.
        player->CanMove = true;
    }
    SendEvent(LevelStepEnd{});
    SendEvent(RestOverEvent{});
}

}  // namespace tarnwick
