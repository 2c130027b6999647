#pragma once

#include "platform/physics/WheelFrictionCurve.h"
#include "platform/physics/WheelSpin.h"

namespace eng {

// The tyre of a grounded wheel over one fixed step: slips, grip and the contact forces, with
// the wheel's spin (stepWheelSpin). Pure arithmetic. Directions are the contact's forward and
// sideways (right) axes in the ground plane; speeds are of the body relative to the ground.
struct WheelTyreInput {
    WheelSpinInput spin; // grounded, contactSpeed = forward speed; inverseMass/forceLimit unused
    float sidewaysSpeed = 0.f;
    float normalLoad = 0.f; // N, >= 0
    float inverseMassSideways = 0.f;
    WheelFrictionCurve forwardFriction;
    WheelFrictionCurve sidewaysFriction;
};

struct WheelTyreResult {
    WheelSpinResult spin; // spin.force is the forward force on the body
    float sidewaysForce = 0.f; // on the body along the sideways axis
    bool sidewaysSliding = false; // the sideways force is at its grip limit
    float forwardSlip = 0.f; // (surface speed - contact speed) / max(|contact speed|, 1 m/s)
    float sidewaysSlip = 0.f; // atan(sideways speed / max(|forward speed|, 1 m/s)), radians
};

// Below this contact speed (m/s) grip blends from the slip curves to their peak, so a wheel at
// rest holds like static friction instead of creeping, and slips are measured against it.
inline constexpr float kWheelLowSpeed = 1.f;

// Forward force first (it shares the step with the spin), then the sideways force takes what
// the friction ellipse leaves: (Fx / peakX)^2 + (Fy / peakY)^2 <= 1, both peaks x normalLoad.
// Each force is also capped at what stops its slip within the step, so none overshoots.
WheelTyreResult stepWheelTyre(const WheelTyreInput& in);

} // namespace eng
