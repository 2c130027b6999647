/*
 * Drives a shuttle from the physics step: move along a stored direction, test for arrival, wait,
 * then aim at the other end. The state lives in isMoved, timerDown and destination, and
 * setDestination is the one place that sets the direction.
 */
#include "machines/MovingPlatform.h"

#include "platform/core/GameObject.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/log/Log.h"
#include "platform/physics/RigidBody.h"

#include <glm/geometric.hpp>

namespace game {

void MovingPlatform::onCreate() {
    // Saved before any countdown, because timerDown itself is used up at each end.
    timerDownConst = timerDown;
    setDestination(startPos);
}

void MovingPlatform::setDestination(eng::Ref<eng::Node> d) {
    destination = d;
    direction = eng::Vec3(0.f);
    if (!d || !platform) {
        return;
    }
    const eng::Vec3 toDestination = d->position() - platform->position();
    const float distance = glm::length(toDestination);
    // Guards the division: a platform already at its destination keeps a zero direction.
    if (distance > 0.00001f) {
        direction = toDestination / distance;
    }
}

void MovingPlatform::onPhysicsStep() {
    if (!platform) {
        return; // scene error: nothing to carry
    }
    const float seconds = time().fixedDeltaTime();
    const float step = platformSpeed * seconds;

    if (isMoved) {
        if (eng::RigidBody* body = platform->object().getComponent<eng::RigidBody>()) {
            body->movePosition(platform->position() + direction * step);
        } else if (!missingBodyLogged) {
            missingBodyLogged = true;
            eng::logWarning("MovingPlatform: the platform has no RigidBody to move");
        }
    }

    if (!destination) {
        return;
    }
    // At 2 m/s and a 0.02 s step, arrival means closer than 0.04 m; at zero speed it is never met.
    if (glm::distance(platform->position(), destination->position()) < step) {
        isMoved = false;
        timerDown -= seconds;
        // A zero wait goes negative on the first arrived step, so the platform turns round at
        // once.
        if (timerDown < 0.f) {
            setDestination(destination == startPos ? endPos : startPos);
            isMoved = true;
            timerDown = timerDownConst;
        }
    }
}

} // namespace game
