#pragma once

#include "platform/math/Types.h"

namespace eng {

class Collider;

// Where and how a wheel touches the ground, as of the last physics step. World space.
struct WheelHit {
    Vec3 point{0.f}; // contact point on the ground
    Vec3 normal{0.f}; // ground normal there, unit
    Vec3 forwardDir{0.f}; // the steered rolling direction in the ground plane, unit
    Vec3 sidewaysDir{0.f}; // the wheel's right in the ground plane, unit
    float force = 0.f; // suspension force pressing the wheel on the ground, N
    // (wheel surface speed - contact speed) / max(|contact speed|, 1 m/s): > 0 spinning,
    // -1 locked while sliding.
    float forwardSlip = 0.f;
    // Slip angle in radians, > 0 while the contact slides to the right.
    float sidewaysSlip = 0.f;
    Collider* collider = nullptr; // the ground collider
};

} // namespace eng
