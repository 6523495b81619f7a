#include "game/run/LevelSystem.h"

#include "game/frame/Events.h"

namespace tarnwick {

void LevelSystem::OnInit() {
    RegisterEvent<AddLevel>([this](AddLevel) { Level = Level.Value() + 1; });
}

}  // namespace tarnwick
