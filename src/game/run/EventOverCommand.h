#pragma once
#include "kit/Architecture.h"

namespace tarnwick {

// Closes a map event (rest or blessing window): the fighter walks again and the step ends.
class EventOverCommand : public kit::ICommand {
  public:
    void Execute() override;
};

}  // namespace tarnwick
