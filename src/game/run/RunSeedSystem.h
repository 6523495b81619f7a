#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "game/run/IRunSeedSystem.h"

namespace tarnwick {

namespace runseed {

// Seeds a player can type: the signed 64-bit range, at most 19 digits.
constexpr std::uint64_t kMaxTypedSeed = 0x7FFF'FFFF'FFFF'FFFFull;

constexpr std::uint64_t SplitMix64(std::uint64_t x) {
    std::uint64_t z = x + 0x9E37'79B9'7F4A'7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58'476D'1CE4'E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D0'49BB'1331'11EBull;
    return z ^ (z >> 31);
}

// The day's seed from its date as the integer YYYYMMDD: plain arithmetic, so every machine agrees,
// and typeable, so a daily run can be replayed from the seed its settings panel shows.
constexpr std::uint64_t DailySeed(int yyyymmdd) {
    return SplitMix64(static_cast<std::uint64_t>(yyyymmdd)) & kMaxTypedSeed;
}

// Where a run whose saved generator state is lost goes on from: still a function of its seed, so
// two continues of one damaged save agree.
constexpr std::uint64_t StepSeed(std::uint64_t seed, int level, int step) {
    return SplitMix64(SplitMix64(SplitMix64(seed) ^ static_cast<std::uint64_t>(level)) ^
                      static_cast<std::uint64_t>(step));
}

// An unpredictable seed in the typeable range.
std::uint64_t FreshSeed();

// Today in local time as YYYYMMDD.
int LocalDate();
// YYYYMMDD as "YYYY-MM-DD".
std::string DateText(int yyyymmdd);

}  // namespace runseed

class RunSeedSystem : public IRunSeedSystem {
  public:
    std::uint64_t RunSeed() const override { return seed_; }
    std::string DailyDate() const override { return daily_; }
    void SetNextSeed(std::uint64_t seed, std::string dailyDate = {}) override;
    void ClearNextSeed() override;
    std::optional<std::uint64_t> NextSeed() const override { return next_; }
    void BeginRun(bool isContinue) override;
    bool SaveStepState(int level, int step) override;

  protected:
    void OnInit() override {}

  private:
    void BeginNewRun();
    void ReadForContinue();
    void PutBackSavedState(int level, int step);

    std::uint64_t seed_ = 0;
    std::string daily_;
    std::optional<std::uint64_t> next_;
    std::string nextDaily_;

    // What a continue read from the file, put back at the run's first step save.
    struct Saved {
        bool pending = false;
        bool seedKnown = false;
        std::string engine;  // empty when unusable
        int level = -1;
        int step = -1;
        std::string problem;  // why the saved state cannot be used as it is
    };
    Saved saved_;
};

}  // namespace tarnwick
