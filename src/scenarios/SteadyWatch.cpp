/*
 * Turns successive positions into horizontal and vertical speeds and counts the slow frames in a
 * row.
 */
#include "scenarios/SteadyWatch.h"

#include <cmath>

namespace app {

bool SteadyWatch::steady(eng::Vec3 position, float frameSeconds, float maxSpeed, int frames) {
    // Without an earlier position or elapsed time there is no speed to compute, so the count
    // starts over from here.
    if (!seen_ || frameSeconds <= 0.f) {
        seen_ = true;
        last_ = position;
        steadyFrames_ = 0;
        verticalSpeed_ = 0.f;
        return false;
    }
    const eng::Vec3 moved = position - last_;
    last_ = position;
    const float speed = std::sqrt(moved.x * moved.x + moved.z * moved.z) / frameSeconds;
    verticalSpeed_ = moved.y / frameSeconds;
    steadyFrames_ = speed < maxSpeed ? steadyFrames_ + 1 : 0;
    return steadyFrames_ >= frames;
}

} // namespace app
