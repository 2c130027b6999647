/*
 * Drives one rotary joint from a key pair and keeps a ram aligned. The cached rotation is read
 * once, then passed to the shared rotary step with a signed angle.
 */
#include "machines/Ticks.h"

#include "machines/KeyGroup.h"
#include "machines/RearArron.h"
#include "platform/core/Time.h"

namespace game {

void Ticks::onFirstRun() {
    myRotation = actuator::eulerOf(target_Ticks);
}

void Ticks::Frontbucketfor() {
    actuator::rotaryStep(myRotation, static_cast<int>(myRotAxis), speed * time().deltaTime(),
                         minValue, maxValue, target_Ticks);
}

void Ticks::Frontbucketrea() {
    actuator::rotaryStep(myRotation, static_cast<int>(myRotAxis), -speed * time().deltaTime(),
                         minValue, maxValue, target_Ticks);
}

void Ticks::onFrame() {
    actuator::runKeyGroup(
        input(), KeyAB, KeyFOR, KeyBAK, RearArron::soundOf(soundR), [this] { Frontbucketfor(); },
        [this] { Frontbucketrea(); });
}

// Aligning after the frame lets the ram halves use the joint's new pose.
void Ticks::onAfterFrame() {
    actuator::faceEachOther(Piston1A, Piston2A);
}

} // namespace game
