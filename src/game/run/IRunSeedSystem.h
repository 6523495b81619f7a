#pragma once
#include <cstdint>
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
};

}  // namespace tarnwick
