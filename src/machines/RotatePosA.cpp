/*
 * Feeds buttons and keys into two opposite steps that share myRotation, which the first run seeds
 * from target.
 */
#include "machines/RotatePosA.h"

#include "machines/ActuatorSteps.h"
#include "platform/core/Time.h"

namespace game {

void RotatePosA::onFirstRun() {
    myRotation = actuator::eulerOf(target);
}

void RotatePosA::ucacma() {
    actuator::rotaryStep(myRotation, static_cast<int>(myRotAxis), speed * time().deltaTime(),
                         minValue, maxValue, target);
}

void RotatePosA::uckapatma() {
    actuator::rotaryStep(myRotation, static_cast<int>(myRotAxis), -speed * time().deltaTime(),
                         minValue, maxValue, target);
}

void RotatePosA::onFrame() {
    // Comes before the steps so that they get ordered limits, and runs every frame, so limits
    // changed during play are covered too.
    actuator::orderRange(minValue, maxValue);
    if (ucac) {
        ucacma();
    }
    if (uckapat) {
        uckapatma();
    }
    // Keys add to the buttons: holding both steps the joint twice.
    if (actuator::held(input(), KeyAB, KeyFOR)) {
        ucacma();
    }
    if (actuator::held(input(), KeyAB, KeyBAK)) {
        uckapatma();
    }
}

} // namespace game
