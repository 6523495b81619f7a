/*
 * Supplies the two ways of choosing among legal presses, and the seeds that make the choices
 * repeatable. A batch seed and a run number give a run seed, from which the random strategy
 * derives its own.
 */
#include <random>

#include "game/autopilot/Autopilot.h"

namespace tarnwick {

namespace {

class GreedyStrategy : public AutoStrategy {
  public:
    // Needs a list that is not empty. Only a strictly higher score replaces the best, so ties go
    // to the earliest press.
    std::size_t Pick(const std::vector<AutoPress>& legal) override {
        std::size_t best = 0;
        for (std::size_t i = 1; i < legal.size(); ++i)
            if (legal[i].score > legal[best].score) best = i;
        return best;
    }
    bool Greedy() const override { return true; }
};

class RandomStrategy : public AutoStrategy {
  public:
    explicit RandomStrategy(std::uint64_t seed) : random_(seed) {}
    // The list must not be empty, as the remainder by a size of zero is undefined.
    std::size_t Pick(const std::vector<AutoPress>& legal) override {
        // Its own source, so its picks never shift the game's draws.
        return static_cast<std::size_t>(random_() % legal.size());
    }
    bool Greedy() const override { return false; }

  private:
    std::mt19937_64 random_;
};

// Mixes the bits so that neighbouring inputs, such as runs 4 and 5, give unrelated seeds. Unsigned
// overflow wraps, which the mixing relies on.
std::uint64_t SplitMix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

}  // namespace

std::unique_ptr<AutoStrategy> MakeAutoStrategy(const std::string& name, std::uint64_t seed) {
    if (name == "greedy") return std::make_unique<GreedyStrategy>();
    if (name == "random") return std::make_unique<RandomStrategy>(SplitMix(seed ^ 0x5EEDull));
    return nullptr;
}

std::uint64_t AutopilotRunSeed(std::uint64_t batchSeed, int run) {
    return SplitMix(batchSeed * 0x100000001B3ull + static_cast<std::uint64_t>(run));
}

}  // namespace tarnwick
