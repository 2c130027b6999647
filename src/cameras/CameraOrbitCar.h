#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace eng {
class Node;
}

namespace game {

class KeyController;

// Main third-person camera of the truck-crane levels: orbits the truck's or the crane
// vehicle's target node with the mouse (after all frame handlers), zooms with the scroll
// wheel, and freezes while cameraOnMouse is held (cursor freed and shown). The component's
// node is the camera. The yaw and pitch are shared by both targets. Angles in degrees.
class CameraOrbitCar : public eng::Component {
  public:
    eng::Ref<KeyController> keyControllerScript; // cameraOnMouse
    eng::Ref<eng::Node> truckCam; // target while following the truck
    eng::Ref<eng::Node> craneCam; // target while following the crane vehicle
    float distance = 6.f; // orbit radius; one unit per frame of scroll, unbounded
    // The view at first run, in degrees: yaw about Y from +Z, pitch (positive looks down,
    // kept in [yMinLi, yMaxLi]). The mouse turns on from there.
    float startYaw = 0.f;
    float startPitch = 0.f;

  private:
    float x = 0.f; // yaw, unbounded
    float y = 0.f; // pitch, kept in [yMinLi, yMaxLi]
    float xSpeed = 250.f;
    float ySpeed = 120.f;
    float yMinLi = -30.f;
    float yMaxLi = 85.f;

  public:
    bool cameraCraneTruck = false; // true: follow truckCam; false: follow craneCam

    void onFirstRun() override;
    void onAfterFrame() override;

  private:
    friend struct CameraOrbitCarTestAccess;

    static float ClampAngle(float angle, float min, float max);
    void OrbitAround(const eng::Node& target);
};

} // namespace game
