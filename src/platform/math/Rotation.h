#pragma once

#include "platform/math/Types.h"

namespace eng {

// All angles are in degrees. Euler angles (x, y, z) compose Z first, then X, then Y:
// q = qY * qX * qZ, each an axis rotation about the world axis.

Quat fromEuler(Vec3 degrees);

// Euler angles of q, each in [0, 360). At gimbal lock (x = 90 or 270) y is 0 and z carries the
// whole turn about the vertical; fromEuler(toEuler(q)) equals q as a rotation.
Vec3 toEuler(Quat q);

// Rotation by degrees about axis (normalised here); a zero axis gives the identity.
Quat angleAxis(float degrees, Vec3 axis);

// Rotation whose +Z maps to forward and whose +Y lies towards up in the plane normal to forward.
// A zero forward gives the identity; forward parallel to up (or a zero up) still gives a rotation
// whose forward is forward: the shortest turn from +Z.
Quat lookRotation(Vec3 forward, Vec3 up = Vec3(0.0f, 1.0f, 0.0f));

// Normalised linear blend from a (t = 0) to b (t = 1) along the shorter arc; t clamped to [0, 1].
Quat blendRotation(Quat a, Quat b, float t);

// Constant-speed interpolation along the shorter arc; t clamped to [0, 1].
Quat slerpRotation(Quat a, Quat b, float t);

// Angle of the turn from a to b, in [0, 180].
float angleBetween(Quat a, Quat b);

// Turns from towards to by at most maxDegrees; returns to exactly once within reach.
// A maxDegrees of 0 or below keeps from.
Quat rotateTowards(Quat from, Quat to, float maxDegrees);

// Shortest rotation taking direction from onto direction to; identity if either is zero.
// Opposite directions give a half turn about an axis normal to from.
Quat fromToRotation(Vec3 from, Vec3 to);

// point turned by degrees about the line through pivot along axis.
Vec3 rotatePointAround(Vec3 point, Vec3 pivot, Vec3 axis, float degrees);

} // namespace eng
