/*
 * Interpolates grip piecewise over the magnitude of slip, so both slip directions give the same
 * factor, and floors the scaled result at zero.
 */
#include "platform/physics/WheelFrictionCurve.h"

#include <algorithm>
#include <cmath>

namespace eng {

float WheelFrictionCurve::evaluate(float slip) const {
    const float s = std::fabs(slip);
    float factor = asymptoteValue;
    if (s < extremumSlip) {
        factor = extremumValue * s / extremumSlip;
    } else if (s < asymptoteSlip) {
        const float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
        factor = extremumValue + (asymptoteValue - extremumValue) * t;
    } else if (s == extremumSlip) {
        // Reached only when asymptoteSlip is not beyond extremumSlip; the exact extremum then
        // still gives its own value.
        factor = extremumValue;
    }
    return std::max(0.f, factor * stiffness);
}

float WheelFrictionCurve::peak() const {
    return std::max(0.f, std::max(extremumValue, asymptoteValue) * stiffness);
}

} // namespace eng
