#pragma once

#include "platform/core/Component.h"

namespace game {

// Flies its own node through the scene: the axes "Vertical" and "Horizontal" move it along
// its own forward and right axes at speedNormal (speedFast while Left Shift is held), and
// while the right mouse button is held the mouse turns it (yaw unbounded, pitch kept within
// +-89.5 degrees, roll 0). Mouse turning does not depend on the frame time, so the camera
// turns but does not move while the time scale is 0. A rigid body on the node has its
// rotation frozen. Units per second, degrees per mouse-axis unit.
class FreeflightCamera : public eng::Component {
  public:
    float speedNormal = 10.f;
    float speedFast = 50.f; // while Left Shift is held
    float mouseSensitivityX = 5.f; // degrees of yaw per unit of "Mouse X"
    float mouseSensitivityY = 5.f; // degrees of pitch per unit of "Mouse Y"

  private:
    float rotY = 0.f; // pitch, degrees, in [-89.5, 89.5]

  public:
    void onFirstRun() override;
    void onFrame() override;

  private:
    float flightSpeed() const;
};

} // namespace game
