/*
 * Raises Level by one per AddLevel; ProcessSystem compares the value right after sending.
 */
#include "game/run/LevelSystem.h"

#include "game/frame/RunEvents.h"

namespace tarnwick {

void LevelSystem::OnInit() {
    RegisterEvent<AddLevel>([this](AddLevel) { Level = Level.Value() + 1; });
}

}  // namespace tarnwick
