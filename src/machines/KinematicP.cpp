/*
 * Re-aims both ram halves once the frame's joint movement is done.
 */
#include "machines/KinematicP.h"

#include "machines/ActuatorSteps.h"

namespace game {

void KinematicP::onAfterFrame() {
    actuator::faceEachOther(Stan_1, Stan_2);
}

} // namespace game
