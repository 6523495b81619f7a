#include "game/frame/GameStartButtom.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "game/data/IDataModel.h"
#include "game/frame/RunEvents.h"
#include "game/run/IGameContinueSystem.h"
#include "game/run/IHardLevelSystem.h"
#include "game/run/IProcessSystem.h"

namespace tarnwick {

void GameStartButtom::Start() {
    gameContinueSystem_ = GetSystem<IGameContinueSystem>();
    processSystem_ = GetSystem<IProcessSystem>();
    dataModel_ = GetModel<IDataModel>();
    hardLevelSystem_ = GetSystem<IHardLevelSystem>();
    RegisterEvent<BackToHomeEvent>([this](BackToHomeEvent) {
        canClick = true;
    }).UnRegisterWhenDestroyed(GetNode());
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
    // A run file the tables cannot hold is set aside, and the player stays home.
    if (!gameContinueSystem_->TrustSavedRun()) return;
    canClick = false;
    const PlayerSave_inGame& saved = gameContinueSystem_->playerSave_InGame;
    if (processSystem_->GameType != saved.GameType_inGame) processSystem_->GameType = saved.GameType_inGame;
    // The run reset reads the starting health and mana from the difficulty row, so the saved
    // difficulty must be chosen before it runs, not only by the restore after it.
    if (saved.hasInGameFile && hardLevelSystem_) hardLevelSystem_->SetHardLevel(saved.HardLevel_inGame);
    processSystem_->StartOneGame(true);
}

}  // namespace tarnwick
