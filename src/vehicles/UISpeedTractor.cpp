/*
 * Turns a speed into a needle angle on the gauge that registered itself at start-up.
 */
#include "vehicles/UISpeedTractor.h"

#include "platform/core/Node.h"
#include "platform/math/Scalar.h"

namespace game {

void UISpeedTractor::ShowSpeed(float speed, float min, float max) {
    UISpeedTractor* gauge = thisSpeed.get();
    if (gauge == nullptr) {
        return;
    }
    // Speed 50 on a 0 to 100 scale gives t 0.5 and 117.7 - 201 x 0.5 = 17.2 degrees.
    const float t = min == max ? 0.f : eng::clamp01((speed - min) / (max - min));
    gauge->node().setEulerAngles(eng::Vec3(0.f, 0.f, minSpeed + (maxSpeed - minSpeed) * t));
}

void UISpeedTractor::onFirstRun() {
    thisSpeed = this;
}

} // namespace game
