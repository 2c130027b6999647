/*
 * Flies a node by turning it with the mouse first and then moving it along its own axes, so a move
 * already follows the heading set in the same frame. Pitch lives in rotY, while yaw is read back
 * from the node.
 */
#include "cameras/FreeflightCamera.h"

#include "platform/core/GameObject.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"

#include <algorithm>

namespace game {

namespace {
constexpr float kPitchLimit = 89.5f; // degrees
constexpr int kRightMouseButton = 1;
} // namespace

void FreeflightCamera::onFirstRun() {
    if (eng::RigidBody* body = object().getComponent<eng::RigidBody>()) {
        // Keeps the physics from turning the body, since the mouse is meant to steer it.
        body->setFreezeRotation(true);
    }
}

float FreeflightCamera::flightSpeed() const {
    return input().getKey(eng::KeyCode::LeftShift) ? speedFast : speedNormal;
}

void FreeflightCamera::onFrame() {
    const eng::Input& in = input();
    eng::Node& self = node();

    if (in.getMouseButton(kRightMouseButton)) {
        rotY =
            std::clamp(rotY + in.getAxis("Mouse Y") * mouseSensitivityY, -kPitchLimit, kPitchLimit);
        const float yaw = self.localEulerAngles().y + in.getAxis("Mouse X") * mouseSensitivityX;
        // The pitch is negated: 2 units of "Mouse Y" at sensitivity 5 raise rotY by 10 and give an
        // X angle of -10.
        self.setLocalEulerAngles(eng::Vec3(-rotY, yaw, 0.f));
    }

    const float dt = time().deltaTime();
    const float v = in.getAxis("Vertical");
    if (v != 0.f) {
        self.setLocalPosition(self.localPosition() +
                              self.localRotation() * eng::Vec3(0.f, 0.f, v * flightSpeed() * dt));
    }
    const float h = in.getAxis("Horizontal");
    if (h != 0.f) {
        self.setLocalPosition(self.localPosition() +
                              self.localRotation() * eng::Vec3(h * flightSpeed() * dt, 0.f, 0.f));
    }
}

} // namespace game
