/*
 * Drives an arm, a plate and Det from angles kept in vectors rather than read back from the nodes.
 * Pressed flags and key pairs both lead to four step methods, which change an angle only if the
 * result stays in range and raise the sound's pitch when they do. onFrame() then writes the angles
 * to the nodes, and onAfterFrame() aims the paired parts at each other.
 */
#include "machines/FrontArrow.h"

#include "machines/ActuatorSteps.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace game {

using actuator::fits;
using actuator::held;
using actuator::refusingStep;

void FrontArrow::onFirstRun() {
    DetRot = actuator::eulerOf(Det);
    audioF = object().getComponent<eng::AudioSource>();
}

void FrontArrow::working() {
    actuator::setPitch(audioF.get(), actuator::kWorkingPitch);
}

void FrontArrow::indir() {
    if (refusingStep(plateRot.x, plateSpeed * time().deltaTime(), minPlateAngle, maxPlateAngle)) {
        working();
    }
}

void FrontArrow::kaldir() {
    if (refusingStep(plateRot.x, -plateSpeed * time().deltaTime(), minPlateAngle, maxPlateAngle)) {
        working();
    }
}

void FrontArrow::kovaindir() {
    const float a = armSpeed * time().deltaTime();
    // An applied arm step is taken off the other two angles: +2 on armRot.x gives -2 on plateRot.x
    // and DetRot.x. A refused step leaves all three unchanged.
    if (refusingStep(armRot.x, a, minArmAngle, maxArmAngle)) {
        plateRot.x -= a;
        DetRot.x -= a;
        working();
    }
}

void FrontArrow::kovakaldir() {
    const float a = armSpeed * time().deltaTime();
    if (refusingStep(armRot.x, -a, minArmAngle, maxArmAngle)) {
        plateRot.x += a;
        DetRot.x += a;
        working();
    }
}

void FrontArrow::onFrame() {
    if (pressing) {
        indir();
    }
    if (presiki) {
        kaldir();
    }
    if (kova) {
        kovaindir();
    }
    if (kovaa) {
        kovakaldir();
    }

    // With min above max no value would fit and each step would be refused, so the ranges are put
    // in order before the keys are handled.
    actuator::orderRange(minArmAngle, maxArmAngle);
    actuator::orderRange(minPlateAngle, maxPlateAngle);

    // Keys: the forward key wins while its step is allowed, else the back key is tried.
    const eng::Input& in = input();
    const float dt = time().deltaTime();
    // Testing the step here lets the back key act at the limit: with a maximum of 40, an angle of
    // 39.5 and a step of 1, 40.5 does not fit, so the second branch is tried.
    if (held(in, KeyAB1, KeyFOR1) && fits(armRot.x + armSpeed * dt, minArmAngle, maxArmAngle)) {
        kovaindir();
    } else if (held(in, KeyAB1, KeyBAK1)) {
        kovakaldir();
    }
    if (held(in, KeyAB2, KeyFOR2) &&
        fits(plateRot.x + plateSpeed * dt, minPlateAngle, maxPlateAngle)) {
        indir();
    } else if (held(in, KeyAB2, KeyBAK2)) {
        kaldir();
    }
    if (in.getKeyUp(KeyFOR1) || in.getKeyUp(KeyBAK1) || in.getKeyUp(KeyFOR2) ||
        in.getKeyUp(KeyBAK2)) {
        actuator::setPitch(audioF.get(), actuator::kRestingPitch);
    }

    actuator::setEuler(arm, armRot);
    actuator::setEuler(plate, plateRot);
    actuator::setEuler(Det, DetRot);
}

void FrontArrow::onAfterFrame() {
    // Aiming waits until the frame's angles are on the nodes, since each pair is turned using
    // world positions.
    actuator::faceEachOther(Pis1T, Pis2T);
    actuator::faceEachOther(Pis1J, Pis2J);
    actuator::faceEachOther(Pis1H, Pis2H);
    actuator::faceEachOther(Pis1K, Pis2K);
    actuator::faceEachOther(Pis1C, Pis2C);
}

} // namespace game
