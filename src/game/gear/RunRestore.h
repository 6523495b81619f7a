#pragma once
#include <memory>

#include "kit/Architecture.h"

namespace tarnwick {

// Whether a continued run is being rebuilt from its file. A continue sends GameStartEvent with
// isContinue and replays the saved items and cards at once; the run goes on with its first step
// (or ends). While it is rebuilt, what the file already holds (gold, carried items, skill levels)
// must not be granted again by the replay.
class RunRestore {
  public:
    // Registers for the container's life, as systems do.
    void Watch(kit::IArchitecture& container);
    bool Restoring() const { return *restoring_; }

  private:
    // Shared with the handlers, which outlive nothing but are simpler without a this capture.
    std::shared_ptr<bool> restoring_ = std::make_shared<bool>(false);
};

}  // namespace tarnwick
