/*
 * Turns mouse movement into an orbit around the cabin point, and stops or restarts it with a key
 * by switching the two gains between zero and their normal values.
 */
#include "cameras/CamCabine.h"

#include "cameras/OrbitPlacement.h"
#include "keys/KeyController.h"
#include "platform/core/Node.h"
#include "platform/input/Input.h"

namespace game {

float CamCabine::ClampAngle(float angle, float min, float max) {
    return clampOrbitAngle(angle, min, max);
}

void CamCabine::OrbitAround(const eng::Node& target) {
    orbitWithMouse(node(), target, input(), x, y, xSpeed, ySpeed, yMinLi, yMaxLi, distance);
}

void CamCabine::onAfterFrame() {
    if (const eng::Node* target = cabina.get()) {
        OrbitAround(*target);
    }

    // Freeze while cameraOnMouse is held, with the cursor free.
    const eng::KeyCode freezeKey = keyControllerScript->cameraOnMouse;
    if (input().getKeyDown(freezeKey)) {
        // Zero gains hold only the angles: the camera is still placed each frame, so it keeps
        // following a moving cabin while frozen.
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
