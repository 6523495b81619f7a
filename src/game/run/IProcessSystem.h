#pragma once
#include "kit/Architecture.h"

namespace tarnwick {

// Drives a run: its start and reset, the walk over the levels' steps, battle start and end, the win.
class IProcessSystem : public kit::ISystem {
  public:
    // The run's game type (0, 1, 2) and the index of the next step of the current level.
    int GameType = 0;
    int levelStep = 0;

    virtual void StartOneGame(bool isContinue) = 0;
    // Runs the step at levelStep of the current level (or moves to the next level when the level's
    // steps are exhausted), then sends TriggerStep and advances levelStep.
    virtual void TriggerALevelStep(bool isContinue) = 0;

    // Identity of the run in progress. It changes at every run start; a run counts as over from its
    // GameEndEvent or GameResetEvent on. Delayed work keeps the identity it was started for and does
    // nothing once that run is over, so a restart never receives the old run's steps or enemies.
    virtual int RunId() const = 0;
    virtual bool IsRunOn(int runId) const = 0;
};

}  // namespace tarnwick
