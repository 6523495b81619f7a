/*
 * Puts Player_Professional back to 0 on each GameResetEvent, through a handler registered at
 * start-up.
 */
#include "game/player/ProfessionalSystem.h"

#include "game/frame/RunEvents.h"

namespace tarnwick {

void ProfessionalSystem::OnInit() {
    RegisterEvent<GameResetEvent>([this](GameResetEvent) { Player_Professional.SetValue(0); });
}

}  // namespace tarnwick
