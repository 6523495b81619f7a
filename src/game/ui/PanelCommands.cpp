/*
 * Each command only sends one event; whoever listens for it does the opening.
 */
#include "game/ui/PanelCommands.h"

#include "game/frame/SkillEvents.h"
#include "game/frame/UIEvents.h"

namespace tarnwick {

void GamePause::Execute() {
    SendEvent(OpenSettingPanelEvent{});
}

void CloseWinPanelCommand::Execute() {
    SendEvent(ChooseSkillEvent{});
}

}  // namespace tarnwick
