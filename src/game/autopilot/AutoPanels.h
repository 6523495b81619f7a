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

// What a finger does next on the home screen to choose a game type and difficulty.
struct HomeGesture {
    enum class Kind { Done, Tap, Drag } kind = Kind::Done;
    engine::Node* node = nullptr;  // Tap: the node; Drag: the list dragged up
    std::string label;
};

// The next gesture towards the wanted game type and difficulty (-1: keep what is chosen): open the
// game-type list from its plate, bring the card into sight by dragging, tap it, close the list, then
// the difficulty arrows until the level is the wanted one or goes no further. Done when nothing is
// left to do; a wish the screen cannot meet (a locked type, a level not unlocked) is given up (set to
// -1), with the reason in `why`.
HomeGesture NextHomeGesture(engine::Engine& engine, int& gameType, int& difficulty, int& attempts, std::string& why);

}  // namespace tarnwick
