#include "game/run/ProcessSystem.h"

#include "game/frame/Events.h"
#include "game/player/IGameContinueSystem.h"

namespace tarnwick {

void ProcessSystem::OnInit() {
    gameContinueSystem_ = GetSystem<IGameContinueSystem>();
    RegisterEvent<GameStartEvent>([this](GameStartEvent e) { GameType = e.gameType; });
    RegisterEvent<GameStartEvent>([this](GameStartEvent) { levelStep = 0; });
    RegisterEvent<ChangeBackground>([this](ChangeBackground e) { GameType = e.gameType; });
}

void ProcessSystem::StartOneGame(bool isContinue) {
    if (gameContinueSystem_) gameContinueSystem_->SetNewSaveDataInGame();
    SendEvent(GameStartEvent{GameType, isContinue});
    if (isContinue && gameContinueSystem_) gameContinueSystem_->ContinueGame();
}

}  // namespace tarnwick
