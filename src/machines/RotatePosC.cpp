/*
 * Steps an arm and a plate from two key pairs, entirely inside onFrame: order the ranges, work out
 * this frame's steps, apply them to the cached angles, write both nodes.
 */
#include "machines/RotatePosC.h"

#include "machines/ActuatorSteps.h"
#include "platform/core/Time.h"

namespace game {

using actuator::fits;
using actuator::held;
using actuator::refusingStep;

void RotatePosC::onFirstRun() {
    armRot = actuator::eulerOf(arm);
    plateRot = actuator::eulerOf(plate);
}

void RotatePosC::onFrame() {
    actuator::orderRange(minArmAngle, maxArmAngle);
    actuator::orderRange(minPlateAngle, maxPlateAngle);

    const eng::Input& in = input();
    const float dt = time().deltaTime();
    const float a = armSpeed * dt;
    const float p = plateSpeed * dt;

    // Arm: the up key wins while its step is allowed, else the down key is tried.
    if (held(in, KeyAB1, KeyFOR1) && fits(armRot.z + a, minArmAngle, maxArmAngle)) {
        // The condition has already tested this sum, so it is added directly. An arm going from 10
        // to 12 takes the plate from 30 to 28.
        armRot.z += a;
        plateRot.z -= a;
    } else if (held(in, KeyAB1, KeyBAK1) && refusingStep(armRot.z, -a, minArmAngle, maxArmAngle)) {
        plateRot.z += a;
    }

    // Plate, the same way.
    if (held(in, KeyAB2, KeyFOR2) && fits(plateRot.z + p, minPlateAngle, maxPlateAngle)) {
        plateRot.z += p;
    } else if (held(in, KeyAB2, KeyBAK2)) {
        // The result is ignored because no other part follows the plate.
        refusingStep(plateRot.z, -p, minPlateAngle, maxPlateAngle);
    }

    actuator::setEuler(arm, armRot);
    actuator::setEuler(plate, plateRot);
}

} // namespace game
