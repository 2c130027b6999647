/*
 * Slides one part between two local end positions. runSlideFrame decides which steps run, and both
 * methods use the same positive distance, differing only in the end they approach.
 */
#include "machines/moveposyeni.h"

#include "machines/SlideButtonsFrame.h"
#include "platform/core/Time.h"

namespace game {

void moveposyeni::birincikoluzalt() {
    actuator::slideStep(target, forwardPos, speed * time().deltaTime());
}

void moveposyeni::birincikolkisalt() {
    actuator::slideStep(target, rearPos, speed * time().deltaTime());
}

void moveposyeni::onFrame() {
    actuator::runSlideFrame(
        input(), KeyAB, KeyFOR, KeyBAK, uzat, kisalt, [this] { birincikoluzalt(); },
        [this] { birincikolkisalt(); });
}

} // namespace game
