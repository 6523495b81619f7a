#pragma once
#include <list>

#include "engine/scene/Weak.h"
#include "game/frame/ITimeSystem.h"

namespace engine {
class Node;
}  // namespace engine

namespace tarnwick {

enum class DelayTaskState { NotStart = 0, Started = 1, Finish = 2 };

struct DelayTask {
    float Seconds = 0;
    std::function<void()> OnFinish;
    double StartSeconds = 0;
    double FinishSeconds = 0;
    DelayTaskState State = DelayTaskState::NotStart;
};

class TimeSystem : public ITimeSystem {
  public:
    void AddDelayTask(float seconds, std::function<void()> onDelayFinish) override;
    double CurrentSeconds() const override { return currentSeconds_; }

    // The per-frame step, driven by the node "TimeSystemUpdateBehaviour".
    void OnUpdate(float scaledDelta);
    std::size_t PendingCount() const { return mDelayTasks.size(); }

  protected:
    void OnInit() override;

  private:
    // Makes the node that drives the clock in the current scene where there is none.
    bool EnsureDriver();

    engine::Weak<engine::Node> driver_;
    // Double precision so the clock neither drifts nor stalls after days of play.
    double currentSeconds_ = 0;
    std::list<DelayTask> mDelayTasks;
};

}  // namespace tarnwick
