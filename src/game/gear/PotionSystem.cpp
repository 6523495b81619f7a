#include "game/gear/PotionSystem.h"

#include "game/gear/IEquipmentFunctionSystem.h"
#include "game/run/IGameContinueSystem.h"

namespace tarnwick {

void PotionSystem::OnInit() {
    gameContinueSystem = GetSystem<IGameContinueSystem>();
    equipmentFunctionSystem = GetSystem<IEquipmentFunctionSystem>();
}

void PotionSystem::UsePotion() {
    const int used = potionID.Value();
    if (used == 0) return;
    // Every step saves the run's potion from potionID: left set, a continued run would get the
    // spent potion back.
    potionID = 0;
    if (gameContinueSystem) {
        auto& slots = gameContinueSystem->playerSave_InGame.Potion_inGame;
        if (slots.empty())
            slots.push_back(0);
        else
            slots.front() = 0;
        gameContinueSystem->SaveGame();
    }
    if (equipmentFunctionSystem) equipmentFunctionSystem->PotionFunction(used);
}

}  // namespace tarnwick
