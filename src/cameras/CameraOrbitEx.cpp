#include "cameras/CameraOrbitEx.h"

#include "cameras/OrbitPlacement.h"
#include "platform/core/Node.h"
#include "platform/input/Input.h"

namespace game {

float CameraOrbitEx::ClampAngle(float angle, float min, float max) {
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

void CameraOrbitEx::OrbitAround(const eng::Node& target) {
    const eng::Input& in = input();
    x += in.getAxis("Mouse X") * xSpeed * kOrbitMouseFactor;
    y = ClampAngle(y - in.getAxis("Mouse Y") * ySpeed * kOrbitMouseFactor, yMinLi, yMaxLi);
    placeOnOrbit(node(), target, x, y, distance);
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
