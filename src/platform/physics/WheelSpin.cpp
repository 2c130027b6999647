#include "platform/physics/WheelSpin.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

float signOf(float value) {
    return value > 0.f ? 1.f : (value < 0.f ? -1.f : 0.f);
}

// Force that brings `slipSpeed` to zero within the step for a response of `compliance`
// (speed change per unit force per second), capped at +-limit.
float stoppingForce(float slipSpeed, float compliance, float seconds, float limit) {
    const float denominator = compliance * seconds;
    if (denominator <= 0.f) {
        return limit * signOf(slipSpeed);
    }
    return std::clamp(slipSpeed / denominator, -limit, limit);
}

} // namespace

WheelSpinResult stepWheelSpin(const WheelSpinInput& in) {
    const float h = in.seconds;
    const float perTorque = h / in.inertia; // rad/s per N m over the step
    const float brake = std::max(0.f, in.brakeTorque);
    WheelSpinResult out;

    // Motor and bearing damping.
    const float driven =
        (in.angularVelocity + perTorque * in.motorTorque) / (1.f + perTorque * in.dampingRate);

    if (!in.grounded) {
        const float brakeStep = perTorque * brake;
        out.angularVelocity =
            std::fabs(driven) <= brakeStep ? 0.f : driven - signOf(driven) * brakeStep;
        out.locked = out.angularVelocity == 0.f && brake > 0.f;
        return out;
    }

    const float limit = std::max(0.f, in.forceLimit);

    // Held by the brake: the tyre only has to stop the body's contact.
    const float heldForce = stoppingForce(-in.contactSpeed, in.inverseMass, h, limit);
    const float holdingTorque = driven / perTorque - heldForce * in.radius;
    if (std::fabs(holdingTorque) <= brake) {
        out.force = heldForce;
        out.locked = brake > 0.f;
        return out;
    }

    // Turning: the brake slides against the spin; the tyre couples wheel and contact.
    const float brakeTorque = brake * signOf(holdingTorque);
    const float braked = driven - perTorque * brakeTorque;
    const float slipSpeed = braked * in.radius - in.contactSpeed;
    const float compliance = in.radius * in.radius / in.inertia + in.inverseMass;
    out.force = stoppingForce(slipSpeed, compliance, h, limit);
    out.angularVelocity = braked - perTorque * out.force * in.radius;
    if (brake > 0.f && signOf(out.angularVelocity) == -signOf(brakeTorque)) {
        out.angularVelocity = 0.f; // a brake stops the wheel; it never turns it backwards
    }
    return out;
}

} // namespace eng
