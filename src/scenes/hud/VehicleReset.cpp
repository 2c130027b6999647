/*
 * Remembers where each machine stood on the first run and puts the one being driven back there on
 * request. The driven machine is the first in the list whose driving component is enabled.
 */
#include "scenes/hud/VehicleReset.h"

#include "platform/core/Node.h"
#include "platform/physics/RigidBody.h"

namespace scenes {

void VehicleReset::onFirstRun() {
    for (Machine& machine : machines) {
        if (const eng::RigidBody* body = machine.body.get()) {
            machine.startPosition = body->node().position();
            machine.startRotation = body->node().rotation();
        }
    }
}

bool VehicleReset::resetDriven() {
    for (const Machine& machine : machines) {
        eng::RigidBody* body = machine.body.get();
        const eng::Component* driving = machine.driving.get();
        if (body == nullptr || driving == nullptr || !driving->enabled()) {
            continue;
        }
        // The machine is placed lift above its starting height.
        body->node().setPositionAndRotation(machine.startPosition + eng::Vec3(0.f, lift, 0.f),
                                            machine.startRotation);
        // Both velocities are cleared, or the machine would carry its old motion into the new
        // pose.
        body->setVelocity(eng::Vec3(0.f));
        body->setAngularVelocity(eng::Vec3(0.f));
        return true;
    }
    // False tells the caller that no machine was moved.
    return false;
}

} // namespace scenes
