/*
 * Wraps one shared 64-bit generator, seeded from the OS when first used, and draws bounded numbers
 * from it.
 */
#include "engine/core/Random.h"

namespace engine {

Random& Random::Instance() {
    static Random r;
    return r;
}

Random::Random() {
    Reseed();
}

void Random::Seed(std::uint64_t seed) {
    engine_.seed(seed);
}

void Random::Reseed() {
    std::random_device rd;
    // Each draw yields 32 bits, so two of them fill the 64-bit seed.
    engine_.seed((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the - 1: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(engine_);
}

float Random::RangeF(float min, float max) {
    if (max <= min) return min;
    std::uniform_real_distribution<float> d(min, max);
    return d(engine_);
}

}  // namespace engine
