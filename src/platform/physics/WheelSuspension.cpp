/*
 * Adds a preloaded spring and a capped damper into one push force, keeping no state between steps.
 */
#include "platform/physics/WheelSuspension.h"

#include <algorithm>
#include <cmath>

namespace eng {

float wheelSuspensionForce(const WheelSuspensionInput& in) {
    const float rest = in.targetPosition * in.travel;
    const float springForce = in.sprungMass * in.gravity + in.spring * (in.compression - rest);
    float damperForce = in.damper * in.compressionSpeed;
    if (in.seconds > 0.f && in.sprungMass > 0.f) {
        // With 300 kg compressing at 0.5 m/s and a 0.02 s step, the cap is 7500 N.
        const float stopping = in.sprungMass * std::fabs(in.compressionSpeed) / in.seconds;
        damperForce = std::clamp(damperForce, -stopping, stopping);
    }
    return std::max(0.f, springForce + damperForce);
}

} // namespace eng
