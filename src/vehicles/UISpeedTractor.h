#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

// The needle of the on-screen speed gauge. Drivers feed it through the static ShowSpeed; the
// gauge that started last is the one moved. The component's node is the needle.
class UISpeedTractor : public eng::Component {
  public:
    static inline float minSpeed = 117.7f; // needle angle in degrees at the bottom of the scale
    static inline float maxSpeed = -83.3f; // needle angle in degrees at the top of the scale
    static inline eng::Ref<UISpeedTractor> thisSpeed; // the gauge that is moved

    // Needle world Euler angles = (0, 0, minSpeed + (maxSpeed - minSpeed) * t), with
    // t = (speed - min) / (max - min) clamped to [0, 1], or 0 when min equals max.
    // Does nothing while no gauge has started.
    static void ShowSpeed(float speed, float min, float max);

    void onFirstRun() override;
};

} // namespace game
