#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/input/KeyCode.h"
#include "platform/math/Types.h"

namespace eng {
class Node;
}

namespace game {

class RearArron;

// The backhoe's front bucket joint: modifier + forward turns `target` up, modifier + back
// down, by the clamped rotary step about the chosen local axis (an inverted range is not
// swapped). The machine's engine sound (soundT's audioF) takes its working pitch while a key
// turns the joint and its resting pitch when the key is released. The halves of the ram
// Pis1T/Pis2T are turned to face each other after every frame. Degrees, degrees/s.
class FrontBucket : public eng::Component {
  public:
    enum class RotAxis { XAxis = 0, YAxis = 1, ZAxis = 2 };

    eng::Ref<eng::Node> Pis1T; // ram pair
    eng::Ref<eng::Node> Pis2T;
    eng::KeyCode KeyFOR = eng::KeyCode::None;
    eng::KeyCode KeyAB = eng::KeyCode::None; // modifier
    eng::KeyCode KeyBAK = eng::KeyCode::None;
    float speed = 0.f;
    float minValue = 0.f;
    float maxValue = 0.f;

  private:
    eng::Vec3 myRotation{0.f};

  public:
    eng::Ref<eng::Node> target;
    RotAxis myRotAxis = RotAxis::XAxis;
    eng::Ref<RearArron> soundT; // its audioF is the engine sound

    void onFirstRun() override;
    void onFrame() override;
    void onAfterFrame() override;

  private:
    void Frontbucketfor();
    void Frontbucketrea();
};

} // namespace game
