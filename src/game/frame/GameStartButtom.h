#pragma once
#include "game/frame/IControllerExtension.h"

namespace tarnwick {

class IGameContinueSystem;
class IProcessSystem;
class IDataModel;
class IHardLevelSystem;

// On the home screen's start and continue buttons.
class GameStartButtom : public IControllerExtension {
  public:
    void Start() override;

    void GameStartNow();
    void GameContinue();

    // False from a press until the player is back on the home screen.
    bool canClick = true;

  private:
    // Pressing before the tables are cached would reset the run from tables that are not there yet.
    bool Ready() const;

    IGameContinueSystem* gameContinueSystem_ = nullptr;
    IProcessSystem* processSystem_ = nullptr;
    IDataModel* dataModel_ = nullptr;
    IHardLevelSystem* hardLevelSystem_ = nullptr;
};

}  // namespace tarnwick
