/*
 * Small numeric helpers for moving values, points and angles towards a target. The angle versions
 * use deltaAngle, itself built on repeat, to find the shorter way round and then hand over to the
 * plain versions. The functions keep no state: the spring ones take the velocity by reference, so
 * a caller must pass the same variable on each step.
 */
#include "platform/math/Scalar.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace eng {
namespace {

// Decay factor of the critically damped spring over one step: a close fit to exp(-omega * dt).
float springDecay(float omega, float deltaTime) {
    const float x = omega * deltaTime;
    // For x = 1 this gives 1 / 2.715 = 0.3683, where exp(-1) is 0.3679.
    return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}

} // namespace

float moveTowards(float current, float target, float maxDelta) {
    const float difference = target - current;
    if (std::abs(difference) <= maxDelta) {
        return target;
    }
    // The zero case matters for a negative maxDelta at the target: there is no direction to move
    // away in, so current stays.
    const float sign = difference > 0.0f ? 1.0f : (difference < 0.0f ? -1.0f : 0.0f);
    return current + sign * maxDelta;
}

Vec3 moveTowards(Vec3 p, Vec3 q, float d) {
    if (p == q) {
        return q;
    }
    const Vec3 difference = q - p;
    const float distance = glm::length(difference);
    // A negative d skips the reach test and so moves away from q. The zero test guards the
    // division below, since the length of a tiny difference can underflow to 0.
    if ((d >= 0.0f && distance <= d) || distance == 0.0f) {
        return q;
    }
    return p + difference * (d / distance);
}

float clampedApproach(float value, float target, float t) {
    return value + (target - value) * clamp01(t);
}

float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

float inverseLerp(float a, float b, float v) {
    if (a == b) {
        return 0.0f;
    }
    return clamp01((v - a) / (b - a));
}

float repeat(float t, float length) {
    if (!(length > 0.0f)) {
        return 0.0f;
    }
    // floor rounds down for negative t too: repeat(-30, 360) is -30 + 1 * 360 = 330.
    const float wrapped = t - std::floor(t / length) * length;
    // Rounding can put the result exactly on length, which lies outside the range, so it becomes
    // 0.
    return (wrapped >= length || wrapped < 0.0f) ? 0.0f : wrapped;
}

float deltaAngle(float current, float target) {
    // From 350 to 10 the difference -340 wraps to 20. From 10 to 350 it is 340, which becomes -20
    // below.
    float delta = repeat(target - current, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float moveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = deltaAngle(current, target);
    if (std::abs(delta) <= maxDelta) {
        return target;
    }
    // The result is not wrapped: from 350 towards 10 by 15 gives 365.
    return moveTowards(current, current + delta, maxDelta);
}

bool approximately(float a, float b) {
    return std::abs(b - a) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8.0f * FLT_EPSILON);
}

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    if (!(smoothTime > 0.0f)) {
        velocity = 0.0f;
        return target;
    }
    const float omega = 2.0f / smoothTime;
    const float decay = springDecay(omega, deltaTime);
    // The default infinite maxSpeed makes this infinite, so the clamp changes nothing; a negative
    // one counts as 0.
    const float maxChange = std::max(0.0f, maxSpeed) * smoothTime;
    const float change = std::clamp(current - target, -maxChange, maxChange);
    const float reachableTarget = current - change;

    // One step of the spring. From 0 to 10 at rest, with smoothTime 1 and deltaTime 0.5: omega is
    // 2, decay 0.368, change and temp are both -10, so velocity becomes 7.37 and output 10 - 20 *
    // 0.368 = 2.63.
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = reachableTarget + (change + temp) * decay;

    // True when output has reached or passed the target as seen from current. Clearing the
    // velocity keeps the next step from carrying on past it.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

float smoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float deltaTime, float maxSpeed) {
    return smoothDamp(current, current + deltaAngle(current, target), velocity, smoothTime,
                      deltaTime, maxSpeed);
}

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
    if (!(deltaTime > 0.0f)) {
        return current;
    }
    if (!(smoothTime > 0.0f)) {
        velocity = Vec3(0.0f);
        return target;
    }
    const float omega = 2.0f / smoothTime;
    const float decay = springDecay(omega, deltaTime);
    const float maxChange = std::max(0.0f, maxSpeed) * smoothTime;
    Vec3 change = current - target;
    const float changeLength = glm::length(change);
    // Scaling the whole vector keeps its direction, which clamping each axis would not.
    if (changeLength > maxChange) {
        change *= maxChange / changeLength;
    }
    const Vec3 reachableTarget = current - change;

    const Vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vec3 output = reachableTarget + (change + temp) * decay;

    // Positive when output lies beyond the target along the line of travel; sideways motion alone
    // does not count.
    if (glm::dot(target - current, output - target) > 0.0f) {
        output = target;
        velocity = Vec3(0.0f);
    }
    return output;
}

} // namespace eng
