/*
 * Moves two parts by one shared distance per frame, each towards its own end.
 */
#include "machines/MovePos2.h"

#include "machines/ActuatorSteps.h"
#include "platform/core/Time.h"

namespace game {

void MovePos2::onFrame() {
    const float distance = speed * time().deltaTime();
    if (actuator::held(input(), KeyAB, KeyFOR)) {
        actuator::slideStep(target, forwardPos, distance);
        actuator::slideStep(targetB, forwardPosB, distance);
    }
    // Not an else branch: with both keys held, each part steps forward and then back.
    if (actuator::held(input(), KeyAB, KeyBAK)) {
        actuator::slideStep(target, rearPos, distance);
        actuator::slideStep(targetB, rearPosB, distance);
    }
}

} // namespace game
