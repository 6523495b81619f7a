#pragma once
#include "kit/Architecture.h"

namespace tarnwick {

// The pause button's command: the settings pop-up opens through the interface root.
class GamePause : public kit::ICommand {
  public:
    void Execute() override;
};

// Ends the battle settlement: the skill offer follows (ChooseSkillEvent with default fields).
class CloseWinPanelCommand : public kit::ICommand {
  public:
    void Execute() override;
};

}  // namespace tarnwick
