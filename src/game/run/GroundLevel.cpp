/*
 * Stores the ground object's pointer in the map-event system, if that exists.
 */
#include "game/run/GroundLevel.h"

#include "game/run/IGameEventSystem.h"

namespace tarnwick {

void GroundLevel::Start() {
    if (auto* events = GetSystem<IGameEventSystem>()) events->groundLevel = this;
}

}  // namespace tarnwick
