/*
 * Starts a looping engine sound once, then bends its pitch every frame in proportion to the body's
 * speed.
 */
#include "scenes/hud/EngineHum.h"

#include "platform/physics/RigidBody.h"
#include "platform/ui/AudioSource.h"

#include <algorithm>

namespace scenes {

void EngineHum::onFirstRun() {
    if (eng::AudioSource* source = sound.get()) {
        source->loop = true;
        source->play();
    }
}

void EngineHum::onFrame() {
    eng::AudioSource* source = sound.get();
    const eng::RigidBody* moving = body.get();
    if (source == nullptr || moving == nullptr || topSpeed <= 0.f) {
        return;
    }
    // With the default values, a speed of 2 gives t = 0.5 and a pitch of 1.15; faster than
    // topSpeed stays at topPitch.
    const float t = std::clamp(moving->speed() / topSpeed, 0.f, 1.f);
    source->pitch = idlePitch + (topPitch - idlePitch) * t;
}

} // namespace scenes
