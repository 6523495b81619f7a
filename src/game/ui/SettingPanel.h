#pragma once
#include "game/frame/IControllerExtension.h"

namespace tarnwick {

class LevelData;
class ProfessionalData;
class IPlayerModel;
class IPlayerSaveModel;
class ILevelSystem;
class IHardLevelSystem;
class IProfessionalSystem;

// The settings pop-up on "Game/SettingPanel": the screen-adaptation and automatic-cast switches
// (kept in the profile), where the run stands, and the ways back into the run or out of it.
class SettingPanel : public IControllerExtension {
  public:
    const LevelData* levelData = nullptr;
    const ProfessionalData* professionalData = nullptr;

    // At every opening, after the pop-up opened; the first also wires the panel.
    void Init();

  private:
    void FirstInit();
    void Resume();
    bool init_ = false;
    IPlayerModel* player_ = nullptr;
    IPlayerSaveModel* profile_ = nullptr;
    ILevelSystem* level_ = nullptr;
    IHardLevelSystem* hardLevel_ = nullptr;
    IProfessionalSystem* profession_ = nullptr;
};

// The pause button: opens the settings and stops the game's time.
class SettingButton : public IControllerExtension {
  public:
    void Start() override;
    void Press();
};

}  // namespace tarnwick
