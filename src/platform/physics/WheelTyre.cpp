/*
 * Computes slips and load-scaled grip from the state at the start of the step, passes the forward
 * limit to stepWheelSpin, and gives the sideways force what remains. The order matters, because
 * the sideways limit depends on the forward force actually used.
 */
#include "platform/physics/WheelTyre.h"

#include <algorithm>
#include <cmath>

namespace eng {

WheelTyreResult stepWheelTyre(const WheelTyreInput& in) {
    WheelTyreResult out;
    const float load = std::max(0.f, in.normalLoad);
    const float forwardSpeed = in.spin.contactSpeed;
    const float reference = std::max(std::fabs(forwardSpeed), kWheelLowSpeed);

    // Slips at the start of the step.
    const float surfaceSpeed = in.spin.angularVelocity * in.spin.radius;
    out.forwardSlip = (surfaceSpeed - forwardSpeed) / reference;
    out.sidewaysSlip = std::atan(in.sidewaysSpeed / reference);

    // Grip: the curves when moving, their peaks at rest.
    const float contactSpeed = std::hypot(forwardSpeed, in.sidewaysSpeed);
    // At 0.25 m/s this is 0.25, so grip is a quarter curve value and three quarters peak; from 1
    // m/s up the curve alone counts.
    const float moving = std::min(1.f, contactSpeed / kWheelLowSpeed);
    const float forwardPeak = in.forwardFriction.peak();
    const float sidewaysPeak = in.sidewaysFriction.peak();
    const auto grip = [&](const WheelFrictionCurve& curve, float slip, float peak) {
        return load * (peak + (curve.evaluate(slip) - peak) * moving);
    };

    WheelSpinInput spin = in.spin;
    spin.grounded = true;
    spin.forceLimit = grip(in.forwardFriction, out.forwardSlip, forwardPeak);
    out.spin = stepWheelSpin(spin);

    // What the forward force leaves of the friction ellipse.
    float share = 0.f;
    if (forwardPeak > 0.f && load > 0.f) {
        // Using 0.6 of the forward peak leaves sqrt(1 - 0.36) = 0.8 of the sideways peak.
        const float used = out.spin.force / (forwardPeak * load);
        share = std::sqrt(std::max(0.f, 1.f - used * used));
    } else if (load > 0.f) {
        share = 1.f;
    }
    const float sidewaysLimit = std::min(grip(in.sidewaysFriction, out.sidewaysSlip, sidewaysPeak),
                                         sidewaysPeak * load * share);
    const float denominator = in.inverseMassSideways * in.spin.seconds;
    if (denominator > 0.f) {
        out.sidewaysForce =
            std::clamp(-in.sidewaysSpeed / denominator, -sidewaysLimit, sidewaysLimit);
    } else {
        // With no finite stopping force to compute, the full limit opposes the slide, and a
        // contact without sideways speed gets none.
        out.sidewaysForce = in.sidewaysSpeed > 0.f ? -sidewaysLimit
                                                   : (in.sidewaysSpeed < 0.f ? sidewaysLimit : 0.f);
    }
    out.sidewaysSliding = sidewaysLimit > 0.f && std::fabs(out.sidewaysForce) >= sidewaysLimit;
    return out;
}

} // namespace eng
