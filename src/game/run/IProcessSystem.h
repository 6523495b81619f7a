#pragma once
#include "kit/Architecture.h"

namespace tarnwick {

class IProcessSystem : public kit::ISystem {
public:
    // The run's game type (0, 1, 2) and the index of the next step of the current level.
    int GameType = 0;
    int levelStep = 0;

    virtual void StartOneGame(bool isContinue) = 0;
};

}  // namespace tarnwick
