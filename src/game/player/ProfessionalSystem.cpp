#include "game/player/ProfessionalSystem.h"

#include "game/frame/Events.h"

namespace tarnwick {

void ProfessionalSystem::OnInit() {
    RegisterEvent<GameResetEvent>([this](GameResetEvent) { Player_Professional.SetValue(0); });
}

}  // namespace tarnwick
