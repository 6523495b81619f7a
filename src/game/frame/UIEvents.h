#pragma once
// Panels and settings that belong to no other domain.

#include "game/frame/EventTypes.h"

namespace tarnwick {

struct OpenBattleDataPanel {};
struct OpenCheat {};
struct ADComplete {};
struct OpenSettingPanelEvent {};
struct Adaptation {
    bool adaptated = false;
};

}  // namespace tarnwick
