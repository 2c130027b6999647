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

// The backhoe's tilting part: modifier + forward turns `target_Ticks` up, modifier + back
// down, by the clamped rotary step about the chosen local axis (an inverted range is not
// swapped). The machine's engine sound (soundR's audioF) takes its working pitch while a key
// turns the joint and its resting pitch when the key is released. The halves of the ram
// Piston1A/Piston2A are turned to face each other after every frame. Degrees, degrees/s.
class Ticks : public eng::Component {
  public:
    enum class RotAxis { XAxis = 0, YAxis = 1, ZAxis = 2 };

    eng::Ref<eng::Node> Piston1A; // ram pair
    eng::Ref<eng::Node> Piston2A;
    eng::KeyCode KeyFOR = eng::KeyCode::None;
    eng::KeyCode KeyAB = eng::KeyCode::None; // modifier
    eng::KeyCode KeyBAK = eng::KeyCode::None;
    float speed = 0.f;
    float minValue = 0.f;
    float maxValue = 0.f;

  private:
    eng::Vec3 myRotation{0.f};

  public:
    eng::Ref<eng::Node> target_Ticks;
    RotAxis myRotAxis = RotAxis::XAxis;
    eng::Ref<RearArron> soundR; // its audioF is the engine sound

    void onFirstRun() override;
    void onFrame() override;
    void onAfterFrame() override;

  private:
    void Frontbucketfor();
    void Frontbucketrea();
};

} // namespace game
