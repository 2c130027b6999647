#include "cameras/CameraOrbitEx.h"

#include "cameras/OrbitPlacement.h"
#include "platform/core/Node.h"
#include "platform/input/Input.h"

namespace game {

float CameraOrbitEx::ClampAngle(float angle, float min, float max) {
    return clampOrbitAngle(angle, min, max);
}

void CameraOrbitEx::OrbitAround(const eng::Node& target) {
    orbitWithMouse(node(), target, input(), x, y, xSpeed, ySpeed, yMinLi, yMaxLi, distance);
}

void CameraOrbitEx::onAfterFrame() {
    if (const eng::Node* target = target_Car.get()) {
        OrbitAround(*target);
    }

    // Zoom: one unit per frame of scroll, unbounded.
    const float scroll = input().getAxis("Mouse ScrollWheel");
    if (scroll > 0.f) {
        distance -= 1.f;
    } else if (scroll < 0.f) {
        distance += 1.f;
    }

    // Freeze while Right Shift is held; the cursor is left alone.
    if (input().getKeyDown(eng::KeyCode::RightShift)) {
        xSpeed = 0.f;
        ySpeed = 0.f;
    } else if (input().getKeyUp(eng::KeyCode::RightShift)) {
        xSpeed = kOrbitYawGain;
        ySpeed = kOrbitPitchGain;
    }
}

} // namespace game
