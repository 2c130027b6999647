/*
 * Turns the arm, plate and Det by working on cached Euler angles. onFirstRun fills the cache, and
 * each frame applies button steps, then key steps, then writes the result to the nodes. Both
 * passes use the same four step methods, so a button and a key held together move a joint twice in
 * one frame.
 */
#include "machines/RotatePosB.h"

#include "machines/ActuatorSteps.h"
#include "platform/core/Time.h"

namespace game {

using actuator::fits;
using actuator::refusingStep;

void RotatePosB::onFirstRun() {
    armRot = actuator::eulerOf(arm);
    plateRot = actuator::eulerOf(plate);
    DetRot = actuator::eulerOf(Det);
}

// Tests the same sum that anakolkaldir() will try, so a true answer in this frame means the step
// is accepted.
bool RotatePosB::armUpAllowed() const {
    return fits(armRot.z + armSpeed * time().deltaTime(), minArmAngle, maxArmAngle);
}

bool RotatePosB::plateUpAllowed() const {
    return fits(plateRot.z + plateSpeed * time().deltaTime(), minPlateAngle, maxPlateAngle);
}

void RotatePosB::anakolkaldir() {
    const float a = armSpeed * time().deltaTime();
    // The followers move only when the arm's step was accepted. At armSpeed 20 and a 0.05 s frame,
    // the arm goes from 10 to 11, the plate from 30 to 29.
    if (refusingStep(armRot.z, a, minArmAngle, maxArmAngle)) {
        plateRot.z -= a;
        DetRot.z -= a;
    }
}

void RotatePosB::anakolindir() {
    const float a = armSpeed * time().deltaTime();
    if (refusingStep(armRot.z, -a, minArmAngle, maxArmAngle)) {
        plateRot.z += a;
        DetRot.z += a;
    }
}

void RotatePosB::onkovakaldir() {
    const float dt = time().deltaTime();
    if (refusingStep(plateRot.z, plateSpeed * dt, minPlateAngle, maxPlateAngle)) {
        // With plateSpeed 40, armSpeed 20 and 0.05 s, the plate gains 2 degrees and Det gains 1.
        DetRot.z += armSpeed * dt;
    }
}

void RotatePosB::onkovaindir() {
    const float dt = time().deltaTime();
    if (refusingStep(plateRot.z, -plateSpeed * dt, minPlateAngle, maxPlateAngle)) {
        DetRot.z -= armSpeed * dt;
    }
}

void RotatePosB::onFrame() {
    // Buttons, with the ranges as the scene left them.
    if (indir) {
        anakolindir();
    }
    if (kaldir) {
        anakolkaldir();
    }
    if (onkolindir) {
        onkovaindir();
    }
    if (onkolkaldir) {
        onkovakaldir();
    }

    actuator::orderRange(minArmAngle, maxArmAngle);
    actuator::orderRange(minPlateAngle, maxPlateAngle);

    // Keys: the up key wins while its step is allowed, else the down key is tried.
    const eng::Input& in = input();
    if (actuator::held(in, KeyAB1, KeyFOR1) && armUpAllowed()) {
        anakolkaldir();
    } else if (actuator::held(in, KeyAB1, KeyBAK1)) {
        anakolindir();
    }
    if (actuator::held(in, KeyAB2, KeyFOR2) && plateUpAllowed()) {
        onkovakaldir();
    } else if (actuator::held(in, KeyAB2, KeyBAK2)) {
        onkovaindir();
    }

    // The nodes are read only in onFirstRun, so a rotation set on them elsewhere is overwritten
    // here.
    actuator::setEuler(arm, armRot);
    actuator::setEuler(plate, plateRot);
    actuator::setEuler(Det, DetRot);
}

} // namespace game
