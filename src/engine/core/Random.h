#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The game's one random source. Unseeded (from the OS) unless Seed is called.
class Random {
  public:
    static Random& Instance();

    void Seed(std::uint64_t seed);
    void Reseed();  // back to an unpredictable seed

    // Uniform integer in [minInclusive, maxExclusive); yields minInclusive for an empty range.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float in [min, max].
    float RangeF(float min, float max);
    // 0..1
    float Value() { return RangeF(0.f, 1.f); }

    std::mt19937_64& Engine() { return engine_; }

  private:
    Random();
    std::mt19937_64 engine_;
};

}  // namespace engine
