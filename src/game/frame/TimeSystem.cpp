#include "game/frame/TimeSystem.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

namespace tarnwick {

namespace {

// Calls every callback in its OnUpdate list once per frame.
class TimeSystemUpdateBehaviour : public engine::Component {
  public:
    std::vector<std::function<void(float)>> OnUpdate;
    void Update(float dt) override {
        for (std::size_t i = 0; i < OnUpdate.size(); ++i) OnUpdate[i](dt);
    }
};

}  // namespace

void TimeSystem::OnInit() {
    currentSeconds_ = 0;
    if (!EnsureDriver())
        engine::log::Error("TimeSystem: no scene is running; delayed tasks will not advance");
}

bool TimeSystem::EnsureDriver() {
    if (driver_) return true;
    engine::Engine* e = engine::Engine::Current();
    if (!e) return false;
    // The system outlives the scene: a scene built anew gets a driver node of its own.
    engine::Node* node = e->CreateNode("TimeSystemUpdateBehaviour");
    auto* behaviour = node->AddComponent<TimeSystemUpdateBehaviour>();
    behaviour->OnUpdate.push_back([this](float dt) { OnUpdate(dt); });
    driver_ = node;
    return true;
}

void TimeSystem::AddDelayTask(float seconds, std::function<void()> onDelayFinish) {
    EnsureDriver();
    DelayTask task;
    task.Seconds = seconds;
    task.OnFinish = std::move(onDelayFinish);
    task.State = DelayTaskState::NotStart;
    mDelayTasks.push_back(std::move(task));
}

void TimeSystem::OnUpdate(float scaledDelta) {
    currentSeconds_ += scaledDelta;
    if (mDelayTasks.empty()) return;
    // The next node is taken before handling, so removals and appends during a callback keep the walk intact.
    auto it = mDelayTasks.begin();
    while (it != mDelayTasks.end()) {
        auto next = std::next(it);
        DelayTask& task = *it;
        if (task.State == DelayTaskState::Started) {
            if (currentSeconds_ >= task.FinishSeconds) {
                task.State = DelayTaskState::Finish;
                auto fn = std::move(task.OnFinish);
                task.OnFinish = nullptr;
                mDelayTasks.erase(it);
                try {
                    if (fn) fn();
                } catch (const std::exception& ex) {
                    // The rest of the list waits for the next frame; later frames go on as usual.
                    engine::log::Error(std::string("a delayed task failed: ") + ex.what());
                    return;
                } catch (...) {
                    engine::log::Error("a delayed task failed");
                    return;
                }
            }
        } else if (task.State == DelayTaskState::NotStart) {
            task.State = DelayTaskState::Started;
            task.StartSeconds = currentSeconds_;
            task.FinishSeconds = currentSeconds_ + task.Seconds;
        }
        it = next;
    }
}

}  // namespace tarnwick
