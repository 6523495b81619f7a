#include "game/gear/CardSystem.h"

namespace tarnwick {

void CardSystem::OnInit() {}

// Cards take effect with the card rules.
void CardSystem::TriggerACard(int, int, float) {}

}  // namespace tarnwick
