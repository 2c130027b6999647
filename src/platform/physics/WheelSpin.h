#pragma once

namespace eng {

// One fixed step of a wheel's spin about its axle, coupled to the tyre's longitudinal force.
// Pure arithmetic, so it can be tested without a world. Units: rad/s, N m, N, m, kg m^2, s.
struct WheelSpinInput {
    float angularVelocity = 0.f; // at the start of the step
    float motorTorque = 0.f;
    float brakeTorque = 0.f; // >= 0; opposes spin, can hold the wheel at 0, never reverses it
    float dampingRate = 0.f; // N m per rad/s, opposes spin
    float inertia = 1.f; // > 0
    float radius = 1.f; // > 0
    float seconds = 0.02f; // > 0
    bool grounded = false;
    // Grounded only: speed of the body at the contact along the wheel's forward direction,
    // relative to the ground; the inverse effective mass of the body there along that
    // direction (0 for an immovable body); the largest tyre force the contact can give now.
    float contactSpeed = 0.f;
    float inverseMass = 0.f;
    float forceLimit = 0.f;
};

struct WheelSpinResult {
    float angularVelocity = 0.f; // at the end of the step
    float force = 0.f; // tyre force on the body along forward; the wheel feels -force x radius
    bool locked = false; // the brake holds the wheel still
};

// Motor torque and damping act first (damping implicitly, so any rate is stable). Grounded,
// the wheel is then either held by the brake (when the brake torque can resist both the spin
// and the tyre force that stops the contact), or it turns against a sliding brake while the
// tyre force drives the contact slip towards zero without overshooting it in one step; the
// tyre force never exceeds forceLimit.
WheelSpinResult stepWheelSpin(const WheelSpinInput& in);

} // namespace eng
