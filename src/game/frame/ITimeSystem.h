#pragma once
#include <functional>

#include "kit/Architecture.h"

namespace tarnwick {

// The game's one delayed-call service, on game time. There is no cancellation: callbacks check
// the state they act on when they run.
class ITimeSystem : public kit::ISystem {
  public:
    virtual void AddDelayTask(float seconds, std::function<void()> onDelayFinish) = 0;
    virtual double CurrentSeconds() const = 0;
};

}  // namespace tarnwick
