#include "game/player/ProfessionalSystem.h"

namespace tarnwick {

void ProfessionalSystem::OnInit() {}

}  // namespace tarnwick
