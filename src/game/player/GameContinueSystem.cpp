#include "game/player/GameContinueSystem.h"

namespace tarnwick {

void GameContinueSystem::OnInit() {}

void GameContinueSystem::SetNewSaveDataInGame() {
    playerSave_InGame = PlayerSave_inGame{};
    willGet_InGame = WillGet_inGame{};
}

// Writing and restoring the run files come with the run save.
void GameContinueSystem::SaveGame() {}
void GameContinueSystem::SaveWillGet() {}
void GameContinueSystem::ContinueGame() {}

}  // namespace tarnwick
