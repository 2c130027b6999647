#pragma once

namespace eng {

// How a joint treats one of its six axes.
enum class JointMotion { Locked, Limited, Free };

// The bound of a limited joint axis.
struct SoftJointLimit {
    float limit = 0.f; // m for linear axes, degrees for angular ones; the axis moves in
                       // [-limit, +limit] about its starting offset
    float bounciness = 0.f; // 0..1, restitution when the axis hits the bound
    float contactDistance = 0.f; // m; kept for completeness, the solver does not use it
};

} // namespace eng
