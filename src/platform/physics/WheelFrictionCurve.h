#pragma once

namespace eng {

// Tyre grip as a function of slip: a force factor (multiplied by the normal load, newtons) that
// rises linearly from 0 at zero slip to extremumValue at extremumSlip, then moves linearly to
// asymptoteValue at asymptoteSlip and stays there. The whole curve is scaled by stiffness.
// Longitudinal slip is a slip ratio, sideways slip a slip angle in radians (see WheelHit).
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.f;

    // Force factor at |slip|; never negative. A non-positive extremumSlip gives the extremum
    // at once; an asymptoteSlip at or before the extremum steps straight to the asymptote.
    float evaluate(float slip) const;
    // The largest factor the curve reaches.
    float peak() const;
};

} // namespace eng
