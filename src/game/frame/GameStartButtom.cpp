#include "game/frame/GameStartButtom.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "game/data/IDataModel.h"
#include "game/frame/Events.h"
#include "game/player/IGameContinueSystem.h"
#include "game/run/IProcessSystem.h"

namespace tarnwick {

void GameStartButtom::Start() {
    gameContinueSystem_ = GetSystem<IGameContinueSystem>();
    processSystem_ = GetSystem<IProcessSystem>();
    dataModel_ = GetModel<IDataModel>();
    RegisterEvent<BackToHomeEvent>([this](BackToHomeEvent) { canClick = true; }).UnRegisterWhenDestroyed(GetNode());
}

bool GameStartButtom::Ready() const {
    if (dataModel_ && dataModel_->Loaded()) return true;
    engine::log::Info("start pressed before the tables were loaded; ignored");
    return false;
}

void GameStartButtom::GameStartNow() {
    if (!canClick || !Ready()) return;
    canClick = false;
    processSystem_->StartOneGame(false);
}

void GameStartButtom::GameContinue() {
    if (!canClick || !Ready()) return;
    canClick = false;
    const int savedType = gameContinueSystem_->playerSave_InGame.GameType_inGame;
    if (processSystem_->GameType != savedType) processSystem_->GameType = savedType;
    processSystem_->StartOneGame(true);
}

}  // namespace tarnwick
