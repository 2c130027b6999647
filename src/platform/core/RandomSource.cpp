/*
 * Draws integers and floats from one shared generator, so each draw shifts the later ones; an
 * empty range draws nothing.
 */
#include "platform/core/RandomSource.h"

namespace eng {

int RandomSource::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // The distribution includes both ends, hence the -1: range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(generator_);
}

float RandomSource::range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) {
        return minInclusive;
    }
    const float t = std::uniform_real_distribution<float>(0.f, 1.f)(generator_);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

} // namespace eng
