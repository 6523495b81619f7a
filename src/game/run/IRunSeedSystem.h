#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "kit/Architecture.h"

namespace tarnwick {

// Where the run's random draws come from: each run has a seed of its own, so the same seed and
// the same choices give the same offers, enemies and rolls.
class IRunSeedSystem : public kit::ISystem {
  public:
    // The seed the run in progress (or the last one started) draws from.
    virtual std::uint64_t RunSeed() const = 0;
    // The local date of the daily run in progress as "YYYY-MM-DD"; empty for any other run.
    virtual std::string DailyDate() const = 0;

    // The next new run draws from this seed instead of a fresh one; with a date it is that day's
    // run. Taken by the next run start and then forgotten; a continue leaves it waiting.
    virtual void SetNextSeed(std::uint64_t seed, std::string dailyDate = {}) = 0;
    virtual void ClearNextSeed() = 0;
    virtual std::optional<std::uint64_t> NextSeed() const = 0;

    // Called at every run start, before GameStartEvent goes out, so no start handler draws from
    // the old run's state: a new run seeds the one random source with its seed; a continued run
    // reads its saved state.
    virtual void BeginRun(bool isContinue) = 0;

    // Writes "RandomStateInGame" (seed, daily date, level, step and the whole generator state) in
    // one step; called with every step save of the run. On the first step of a continued run it
    // first puts back the state the file held for that step. False when the write failed.
    virtual bool SaveStepState(int level, int step) = 0;
};

}  // namespace tarnwick
