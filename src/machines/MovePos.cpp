/*
 * Steps target towards forwardPos or rearPos, leaving runSlideFrame to choose the step from the
 * keys, uzat and kisalt; scaling by frame time keeps the speed independent of frame rate.
 */
#include "machines/MovePos.h"

#include "machines/SlideButtonsFrame.h"
#include "platform/core/Time.h"

namespace game {

void MovePos::birincikoluzalt() {
    actuator::slideStep(target, forwardPos, speed * time().deltaTime());
}

void MovePos::birincikolkisalt() {
    actuator::slideStep(target, rearPos, speed * time().deltaTime());
}

void MovePos::onFrame() {
    actuator::runSlideFrame(
        input(), KeyAB, KeyFOR, KeyBAK, uzat, kisalt, [this] { birincikoluzalt(); },
        [this] { birincikolkisalt(); });
}

} // namespace game
