#pragma once
// Panels and settings that belong to no other domain.

#include "game/frame/EventTypes.h"

namespace tarnwick {

struct OpenBattleDataPanel {};
struct OpenCheat {};
struct ADComplete {};
struct OpenSettingPanelEvent {};
// A pop-up panel appeared, or began to close (sent by Popup, the one behaviour they share).
struct PopupOpened {};
struct PopupClosing {};
struct Adaptation {
    bool adaptated = false;
};

}  // namespace tarnwick
