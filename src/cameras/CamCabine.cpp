#include "cameras/CamCabine.h"

#include "cameras/OrbitPlacement.h"
#include "platform/core/Node.h"
#include "platform/input/Input.h"
#include "vehicles/KeyController.h"

namespace game {

float CamCabine::ClampAngle(float angle, float min, float max) {
    if (angle < -360.f) {
        angle += 360.f;
    }
    if (angle > 360.f) {
        angle -= 360.f;
    }
    if (angle < min) {
        return min;
    }
    return angle > max ? max : angle;
}

void CamCabine::OrbitAround(const eng::Node& target) {
    const eng::Input& in = input();
    x += in.getAxis("Mouse X") * xSpeed * kOrbitMouseFactor;
    y = ClampAngle(y - in.getAxis("Mouse Y") * ySpeed * kOrbitMouseFactor, yMinLi, yMaxLi);
    placeOnOrbit(node(), target, x, y, distance);
}

void CamCabine::onAfterFrame() {
    if (const eng::Node* target = cabina.get()) {
        OrbitAround(*target);
    }

    // Freeze while cameraOnMouse is held, with the cursor free.
    const eng::KeyCode freezeKey = keyControllerScript->cameraOnMouse;
    if (input().getKeyDown(freezeKey)) {
        xSpeed = 0.f;
        ySpeed = 0.f;
        input().setCursorLock(eng::CursorLockMode::None);
        input().setCursorVisible(true);
    } else if (input().getKeyUp(freezeKey)) {
        xSpeed = kOrbitYawGain;
        ySpeed = kOrbitPitchGain;
        input().setCursorLock(eng::CursorLockMode::Locked);
        input().setCursorVisible(false);
    }
}

} // namespace game
