#pragma once
#include "game/frame/IControllerExtension.h"

namespace tarnwick {

class LevelData;
class IProcessSystem;
class ILevelSystem;
class IHardLevelSystem;

// The victory pop-up, on "Game/WinGame": the SuperGold of the run, the level reached, and the ways
// on: home, the battle statistics, or straight into a new run.
class EndPanel : public IControllerExtension {
  public:
    const LevelData* levelData = nullptr;

    // Once, by the interface root.
    void Init();
    void OnEnable() override;

  private:
    bool init_ = false;
    IProcessSystem* process_ = nullptr;
    ILevelSystem* level_ = nullptr;
    IHardLevelSystem* hardLevel_ = nullptr;
};

}  // namespace tarnwick
