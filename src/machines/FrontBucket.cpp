/*
 * Keeps the joint's angles in myRotation, seeded from target at first run so that turning
 * continues from the scene pose. Both step methods work on those angles, and runKeyGroup decides
 * which one runs.
 */
#include "machines/FrontBucket.h"

#include "machines/KeyGroup.h"
#include "machines/RearArron.h"
#include "platform/core/Time.h"

namespace game {

void FrontBucket::onFirstRun() {
    myRotation = actuator::eulerOf(target);
}

void FrontBucket::Frontbucketfor() {
    actuator::rotaryStep(myRotation, static_cast<int>(myRotAxis), speed * time().deltaTime(),
                         minValue, maxValue, target);
}

void FrontBucket::Frontbucketrea() {
    actuator::rotaryStep(myRotation, static_cast<int>(myRotAxis), -speed * time().deltaTime(),
                         minValue, maxValue, target);
}

void FrontBucket::onFrame() {
    // The two keys are tested separately, so with both held the joint steps up and then down in
    // the same frame.
    actuator::runKeyGroup(
        input(), KeyAB, KeyFOR, KeyBAK, RearArron::soundOf(soundT), [this] { Frontbucketfor(); },
        [this] { Frontbucketrea(); });
}

void FrontBucket::onAfterFrame() {
    actuator::faceEachOther(Pis1T, Pis2T);
}

} // namespace game
