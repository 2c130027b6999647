#include "scenes/hud/HookViewCamera.h"

#include "platform/core/Node.h"
#include "platform/math/Rotation.h"

namespace scenes {

void HookViewCamera::onAfterFrame() {
    const eng::Node* head = boomHead.get();
    if (head == nullptr) {
        return;
    }
    // Forward (+Z) turned to point down; the view's top follows the boom's heading.
    const float heading = eng::toEuler(head->rotation()).y;
    node().setPositionAndRotation(head->position() - eng::Vec3(0.f, below, 0.f),
                                  eng::fromEuler(eng::Vec3(90.f, heading, 0.f)));
}

} // namespace scenes
