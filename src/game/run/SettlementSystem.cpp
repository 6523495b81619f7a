/*
 * Supplies the settlement system's initialisation, which has nothing to do.
 */
#include "game/run/SettlementSystem.h"

namespace tarnwick {

void SettlementSystem::OnInit() {}

}  // namespace tarnwick
