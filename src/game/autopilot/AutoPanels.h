#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/autopilot/Autopilot.h"

namespace tarnwick {

struct AutoPanelContext {
    engine::Engine& engine;
    const std::string& path;  // the panel's node path
    bool greedy;
    bool revived;  // the run has used its advert revival
};

// Appends the presses the panel offers now (hidden ones are dropped by the caller).
using AutoPanelReader = std::function<void(const AutoPanelContext&, std::vector<AutoPress>&)>;

// The label of the press that asks for the advert revival.
inline constexpr const char* kReviveLabel = "看广告复活";

// Every panel the autopilot answers, top-most first: a panel over another is answered first.
const std::vector<std::pair<std::string, AutoPanelReader>>& AutoPanelReaders();

// The home screen's game type and difficulty: the next press that moves towards the wanted ones
// (-1: keep what is chosen). False once nothing is left to press; press may then be empty while
// a widget is still moving.
bool ChooseOnHome(engine::Engine& engine, int gameType, int difficulty, std::string& press);

}  // namespace tarnwick
