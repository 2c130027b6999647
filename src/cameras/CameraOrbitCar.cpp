/*
 * Orbits one of two vehicle targets, with the angles, the radius and the gains kept in shared
 * members, so switching targets keeps the view. Each frame places the camera first and reads zoom
 * and freeze key afterwards, so these show from the next frame on.
 */
#include "cameras/CameraOrbitCar.h"

#include "cameras/OrbitPlacement.h"
#include "keys/KeyController.h"
#include "platform/core/Node.h"
#include "platform/input/Input.h"

namespace game {

float CameraOrbitCar::ClampAngle(float angle, float min, float max) {
    return clampOrbitAngle(angle, min, max);
}

void CameraOrbitCar::OrbitAround(const eng::Node& target) {
    orbitWithMouse(node(), target, input(), x, y, xSpeed, ySpeed, yMinLi, yMaxLi, distance);
}

void CameraOrbitCar::onFirstRun() {
    x = startYaw;
    // Clamped because the start value is open to callers: with the default limits a startPitch of
    // 100 becomes 85.
    y = ClampAngle(startPitch, yMinLi, yMaxLi);
    input().setCursorLock(eng::CursorLockMode::Locked);
    input().setCursorVisible(false);
}

void CameraOrbitCar::onAfterFrame() {
    // Orbit the vehicle that is being driven.
    if (cameraCraneTruck) {
        if (const eng::Node* target = truckCam.get()) {
            OrbitAround(*target);
        }
    } else if (const eng::Node* target = craneCam.get()) {
        OrbitAround(*target);
    }

    // Zoom: one unit per frame of scroll, unbounded.
    const float scroll = input().getAxis("Mouse ScrollWheel");
    // Only the sign of the scroll counts, so 0.1 and 3 both move the camera by one unit.
    if (scroll > 0.f) {
        distance -= 1.f;
    } else if (scroll < 0.f) {
        distance += 1.f;
    }

    // Freeze while cameraOnMouse is held, with the cursor free.
    const eng::KeyCode freezeKey = keyControllerScript->cameraOnMouse;
    if (input().getKeyDown(freezeKey)) {
        xSpeed = 0.f;
        ySpeed = 0.f;
        input().setCursorLock(eng::CursorLockMode::None);
        input().setCursorVisible(true);
    } else if (input().getKeyUp(freezeKey)) {
        // These constants equal the gains' initial values, so releasing the key restores the same
        // mouse speed.
        xSpeed = kOrbitYawGain;
        ySpeed = kOrbitPitchGain;
        input().setCursorLock(eng::CursorLockMode::Locked);
        input().setCursorVisible(false);
    }
}

} // namespace game
