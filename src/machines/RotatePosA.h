#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/input/KeyCode.h"
#include "platform/math/Types.h"

namespace eng {
class Node;
}

namespace game {

// One rotary joint about a chosen local axis: while the open button or modifier + forward is
// held the angle grows at `speed`, while the close button or modifier + back is held it
// shrinks, clamped to [minValue, maxValue] (an inverted range is swapped and stored first).
// The angles start from the target's local Euler angles as the engine reports them, each in
// [0, 360). Angles in degrees, speed in degrees per second.
class RotatePosA : public eng::Component {
  public:
    enum class RotAxis { XAxis = 0, YAxis = 1, ZAxis = 2 };

    eng::KeyCode KeyFOR = eng::KeyCode::None;
    eng::KeyCode KeyAB = eng::KeyCode::None; // modifier
    eng::KeyCode KeyBAK = eng::KeyCode::None;
    float speed = 0.f; // degrees per second
    float minValue = 0.f;
    float maxValue = 0.f;

  private:
    eng::Vec3 myRotation{0.f}; // the joint's Euler angles

  public:
    eng::Ref<eng::Node> target; // the turned part

  private:
    bool ucac = false; // open button held
    bool uckapat = false; // close button held

  public:
    RotAxis myRotAxis = RotAxis::XAxis;

    void ucacbuton() { ucac = true; }
    void ucacbutondur() { ucac = false; }
    void uckapatbuton() { uckapat = true; }
    void uckapatbutondur() { uckapat = false; }

    void onFirstRun() override;
    void onFrame() override;

  private:
    void ucacma();
    void uckapatma();
};

} // namespace game
