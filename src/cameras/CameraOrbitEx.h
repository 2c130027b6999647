#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace eng {
class Node;
}

namespace game {

// Orbit camera around one car without a key-binding record: mouse orbit (after all frame
// handlers), scroll zoom, frozen while Right Shift is held. The cursor is not touched. The
// component's node is the camera. Angles in degrees.
class CameraOrbitEx : public eng::Component {
  public:
    eng::Ref<eng::Node> target_Car; // orbit target
    float distance = 6.f; // orbit radius; one unit per frame of scroll, unbounded

  private:
    float x = 0.f; // yaw, unbounded
    float y = 0.f; // pitch, kept in [yMinLi, yMaxLi]
    float xSpeed = 250.f;
    float ySpeed = 120.f;
    float yMinLi = -30.f;
    float yMaxLi = 85.f;

  public:
    void onAfterFrame() override;

  private:
    friend struct CameraOrbitExTestAccess;

    static float ClampAngle(float angle, float min, float max);
    void OrbitAround(const eng::Node& target);
};

} // namespace game
