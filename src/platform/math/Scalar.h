#pragma once

#include "platform/math/Types.h"

#include <limits>

namespace eng {

// Steps current towards target by at most maxDelta; lands exactly on target once within reach.
// A negative maxDelta moves away from target.
float moveTowards(float current, float target, float maxDelta);

// Steps p towards q by distance d: q when p equals q or when d >= 0 and |q - p| <= d,
// otherwise p + (q - p) * d / |q - p|. A negative d moves away from q.
Vec3 moveTowards(Vec3 p, Vec3 q, float d);

// value + (target - value) * t with t clamped to [0, 1].
float clampedApproach(float value, float target, float t);

float clamp01(float value);

// Where v lies between a (0) and b (1), clamped to [0, 1]; 0 when a == b.
float inverseLerp(float a, float b, float v);

// t wrapped into [0, length); 0 when length is not positive.
float repeat(float t, float length);

// Shortest signed turn from current to target in degrees, in (-180, 180].
float deltaAngle(float current, float target);

// moveTowards for angles in degrees, taking the shorter way round; returns target itself once
// within reach.
float moveTowardsAngle(float current, float target, float maxDelta);

// True when a and b differ by less than max(1e-6 * max(|a|, |b|), 8 * FLT_EPSILON).
bool approximately(float a, float b);

// Critically damped approach of current to target, taking roughly smoothTime seconds.
// velocity is the caller's state (units per second), updated on each call. maxSpeed limits the
// change considered per call to maxSpeed * smoothTime. Never overshoots the target.
// deltaTime <= 0 leaves the value and velocity unchanged; otherwise smoothTime <= 0 returns
// target at once and sets velocity to 0.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());

// smoothDamp for angles in degrees, taking the shorter way round (the result is not wrapped).
float smoothDampAngle(float current, float target, float& velocity, float smoothTime,
                      float deltaTime, float maxSpeed = std::numeric_limits<float>::infinity());

// smoothDamp for points; maxSpeed limits the length of the change.
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = std::numeric_limits<float>::infinity());

} // namespace eng
