/*
 * Runs two independent key groups, left before right, each choosing between two step methods that
 * move one slide by speed times frame time.
 */
#include "machines/FrontLift.h"

#include "machines/KeyGroup.h"
#include "machines/RearArron.h"
#include "platform/core/Time.h"

namespace game {

void FrontLift::FrontliftupL() {
    actuator::slideStep(targetA_L, forwardPos_L, speed * time().deltaTime());
}

void FrontLift::FrontliftdowenL() {
    actuator::slideStep(targetA_L, rearPos_L, speed * time().deltaTime());
}

void FrontLift::FrontliftupR() {
    actuator::slideStep(targetB_R, forwardPos_R, speed * time().deltaTime());
}

void FrontLift::FrontliftdowenR() {
    actuator::slideStep(targetB_R, rearPos_R, speed * time().deltaTime());
}

void FrontLift::onFrame() {
    // Null when soundG or its audioF is missing; the slides still move then.
    eng::AudioSource* sound = RearArron::soundOf(soundG);
    actuator::runKeyGroup(
        input(), KeyAB_L, KeyFOR_L, KeyBAK_L, sound, [this] { FrontliftupL(); },
        [this] { FrontliftdowenL(); });
    // The right group writes the shared pitch last, so releasing a right key can leave the resting
    // pitch for that frame while the left slide moves.
    actuator::runKeyGroup(
        input(), KeyAB_R, KeyFOR_R, KeyBAK_R, sound, [this] { FrontliftupR(); },
        [this] { FrontliftdowenR(); });
}

} // namespace game
