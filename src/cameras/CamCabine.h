#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace eng {
class Node;
}

namespace game {

class KeyController;

// Cabin camera: orbits a point in the cabin with the mouse (after all frame handlers) and
// freezes while cameraOnMouse is held (cursor freed and shown). No zoom; leaves the cursor
// alone at first run. The component's node is the camera. Angles in degrees.
class CamCabine : public eng::Component {
  public:
    eng::Ref<KeyController> keyControllerScript; // cameraOnMouse
    eng::Ref<eng::Node> cabina; // orbit target in the cabin

  private:
    float x = 0.f; // yaw, unbounded
    float y = 0.f; // pitch, kept in [yMinLi, yMaxLi]
    float xSpeed = 250.f;
    float ySpeed = 120.f;
    float yMinLi = -30.f;
    float yMaxLi = 85.f;

  public:
    float distance = 6.f; // orbit radius

    void onAfterFrame() override;

  private:
    friend struct CamCabineTestAccess;

    static float ClampAngle(float angle, float min, float max);
    void OrbitAround(const eng::Node& target);
};

} // namespace game
