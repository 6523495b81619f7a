/*
 * Keeps started routines with what each one waits for, and resumes them from the frame or
 * fixed-step call. Waits are timed against the clock last given to SetClock, so it should be set
 * before ResumeFrame.
 */
#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Routine.h"

namespace engine {

class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    // Entries own their coroutine frames and each promise points back to its scheduler, so a copy
    // would destroy frames twice.
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait.
    RoutineId Start(Component* owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component* owner);
    bool IsRunning(RoutineId id) const;
    std::size_t Count() const;

    void SetClock(double gameTime, double realTime) {
        gameTime_ = gameTime;
        realTime_ = realTime;
    }
    void ResumeFixedStep();
    void ResumeFrame();  // frame, seconds, real seconds and predicate waits

  private:
    friend void detail::Park(Routine::promise_type&, WaitKind, double, std::function<bool()>);
    struct Entry {
        Routine::Handle handle;
        Component* owner = nullptr;
        RoutineId id = 0;
        WaitKind kind = WaitKind::None;
        double wakeAt = 0;
        std::function<bool()> predicate;
        bool dead = false;
        // Holds a routine back for the rest of the pass in which it parked.
        std::uint64_t parkedInPass = 0;
    };
    Entry* FindEntry(RoutineId id);
    void RunEntry(std::size_t index);
    void ResumeWhere(bool fixed);
    void Compact();

    std::vector<Entry> entries_;
    RoutineId nextId_ = 1;
    std::vector<RoutineId> runningStack_;
    double gameTime_ = 0, realTime_ = 0;
    std::uint64_t pass_ = 0;
    // Above zero while routines run or entries are walked; Compact waits for zero.
    int depth_ = 0;
    bool needsCompact_ = false;
};

}  // namespace engine
