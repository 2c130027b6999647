#pragma once

#include "machines/ActuatorSteps.h"

namespace game::actuator {

// One key group of the backhoe's motions: with the modifier and the forward key held, the up
// step runs and the engine takes its working pitch (and, when restartSound is set, the sound
// starts again from its beginning); otherwise a forward key released this frame sets the
// resting pitch. Then the same for the back key and the down step. A missing sound leaves
// the pitch alone; the steps still run.
template <class Up, class Down>
void runKeyGroup(const eng::Input& in, eng::KeyCode modifier, eng::KeyCode forward,
                 eng::KeyCode back, eng::AudioSource* sound, Up up, Down down,
                 bool restartSound = false) {
    if (held(in, modifier, forward)) {
        up();
        setPitch(sound, kWorkingPitch);
        if (restartSound && sound != nullptr) {
            sound->play();
        }
    } else if (in.getKeyUp(forward)) {
        setPitch(sound, kRestingPitch);
    }
    if (held(in, modifier, back)) {
        down();
        setPitch(sound, kWorkingPitch);
    } else if (in.getKeyUp(back)) {
        setPitch(sound, kRestingPitch);
    }
}

} // namespace game::actuator
