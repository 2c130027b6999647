/*
 * Turns a target object in steps on a swipe or the Q and E keys, and lets a camera trail behind
 * it. The input handlers only change targetAngle, the signed angle still to turn; onFrame() works
 * it off, and onAfterFrame() then eases the camera toward the pivot's new heading.
 */
#include "cameras/Rotate90Degrees.h"

#include "platform/core/GameObject.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/math/Rotation.h"
#include "platform/math/Scalar.h"

namespace game {

namespace {
const eng::Vec3 kUp{0.f, 1.f, 0.f};
constexpr float kQuarterTurn = 90.f;
} // namespace

void Rotate90Degrees::onCreate() {
    lookAtVector = eng::Vec3(0.f, lookAtHeight, 0.f);
}

void Rotate90Degrees::onBeginDrag(const eng::PointerEvent& event) {
    if (event.delta.x < 0.f) {
        targetAngle -= kQuarterTurn;
    } else {
        targetAngle = kQuarterTurn;
    }
}

// Present so that the widget receives drags, and with them the begin-drag.
void Rotate90Degrees::onDrag(const eng::PointerEvent& /*event*/) {}

void Rotate90Degrees::onFrame() {
    // The keys are ignored while a turn is under way, so holding or tapping them cannot pile up
    // further turns.
    if (!_swipe) {
        if (input().getKeyDown(eng::KeyCode::Q)) {
            targetAngle -= kQuarterTurn;
        } else if (input().getKeyDown(eng::KeyCode::E)) {
            targetAngle += kQuarterTurn;
        }
    }
    if (targetAngle == 0.f) {
        _swipe = false;
        return;
    }
    _swipe = true;
    eng::Node* turned = targetObject.get();
    if (turned == nullptr) {
        return; // scene error: nothing to turn
    }
    eng::Node& pivot = *turned;
    // Each frame turns by rotationAmount whatever the frame time, and a positive remainder turns
    // by a negative angle about the up axis.
    if (targetAngle > 0.f) {
        pivot.rotateAround(pivot.position(), kUp, -rotationAmount);
        targetAngle -= rotationAmount;
    } else {
        pivot.rotateAround(pivot.position(), kUp, rotationAmount);
        targetAngle += rotationAmount;
    }
}

void Rotate90Degrees::onAfterFrame() {
    if (!targetObject || !_camera) {
        return; // scene error: nothing to follow or nothing to move
    }
    const eng::Node& pivot = *targetObject;
    eng::Node& camera = _camera->node();
    const float dt = time().deltaTime();

    wantedHeight = pivot.position().y + height;
    currentHeight = camera.position().y;
    wantedRotationAngle = pivot.eulerAngles().y;
    currentRotationAngle = camera.eulerAngles().y;
    currentRotationAngle = eng::smoothDampAngle(currentRotationAngle, wantedRotationAngle,
                                                yVelocity, rotationSnapTime, dt);
    // Closes a share of the gap: a heightDamping of 2 and a frame of 0.02 s cover 4 percent. The
    // clamp stops a long frame from overshooting.
    currentHeight += (wantedHeight - currentHeight) * eng::clamp01(heightDamping * dt);

    wantedPosition = pivot.position();
    wantedPosition.y = currentHeight;
    // The distance goes through the angle rule as well (its difference wrapped first).
    usedDistance = eng::smoothDampAngle(usedDistance, distance, zVelocity, distanceSnapTime, dt);
    // The offset is turned about the up axis only, so it has no vertical part and the eased height
    // stays as set.
    wantedPosition +=
        eng::angleAxis(currentRotationAngle, kUp) * eng::Vec3(0.f, 0.f, -usedDistance);

    camera.setPosition(wantedPosition);
    // Aimed after the move, because the direction depends on where the camera now stands.
    camera.lookAt(pivot.position() + lookAtVector);
}

} // namespace game
