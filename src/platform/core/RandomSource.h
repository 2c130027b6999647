#pragma once

#include <cstdint>
#include <random>

namespace eng {

// Uniform random numbers for the game, seedable so that runs can be repeated.
class RandomSource {
  public:
    explicit RandomSource(std::uint32_t seed = 5489u) : generator_(seed) {}
    void seed(std::uint32_t seed) { generator_.seed(seed); }

    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    float range(float minInclusive, float maxInclusive);
    float value() { return range(0.f, 1.f); }

  private:
    std::mt19937 generator_;
};

} // namespace eng
