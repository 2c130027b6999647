#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace eng {
class AudioSource;
class RigidBody;
} // namespace eng

namespace scenes {

// A machine's running engine: `sound` loops from the start, its pitch rising from `idlePitch`
// with the body's speed up to `topPitch` at `topSpeed` metres per second.
class EngineHum : public eng::Component {
  public:
    eng::Ref<eng::RigidBody> body;
    eng::Ref<eng::AudioSource> sound;
    float idlePitch = 0.8f;
    float topPitch = 1.5f;
    float topSpeed = 4.f;

    void onFirstRun() override;
    void onFrame() override;
};

} // namespace scenes
