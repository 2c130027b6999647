#pragma once

#include "machines/ActuatorSteps.h"

namespace game::actuator {

// The frame of a one-part slide with two hold buttons and a key pair (MovePos and
// moveposyeni share it), in this order: extend button, retract button, modifier + forward
// (extend), modifier + back (retract). Each step starts where the previous one left the part.
template <class Extend, class Retract>
void runSlideFrame(const eng::Input& in, eng::KeyCode modifier, eng::KeyCode forward,
                   eng::KeyCode back, bool extendHeld, bool retractHeld, Extend extend,
                   Retract retract) {
    if (extendHeld) {
        extend();
    }
    if (retractHeld) {
        retract();
    }
    if (held(in, modifier, forward)) {
        extend();
    }
    if (held(in, modifier, back)) {
        retract();
    }
}

} // namespace game::actuator
