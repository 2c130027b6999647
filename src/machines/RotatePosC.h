#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/input/KeyCode.h"
#include "platform/math/Types.h"

namespace eng {
class Node;
}

namespace game {

// A main arm and a plate turning about their local z axes, keys only: an arm step
// counter-turns the plate by the same angle. A step whose new angle would leave its joint's
// range is refused, so a joint stops up to one step short of its limit. The angles start from
// the nodes' local Euler angles, each in [0, 360), and are written back every frame. Degrees,
// degrees per second.
class RotatePosC : public eng::Component {
  public:
    eng::KeyCode KeyFOR1 = eng::KeyCode::None; // arm up
    eng::KeyCode KeyAB1 = eng::KeyCode::None; // arm modifier
    eng::KeyCode KeyBAK1 = eng::KeyCode::None; // arm down
    eng::KeyCode KeyFOR2 = eng::KeyCode::None; // plate up
    eng::KeyCode KeyAB2 = eng::KeyCode::None; // plate modifier
    eng::KeyCode KeyBAK2 = eng::KeyCode::None; // plate down
    eng::Ref<eng::Node> arm;
    eng::Ref<eng::Node> plate;

  private:
    eng::Vec3 armRot{0.f};
    eng::Vec3 plateRot{0.f};

  public:
    float armSpeed = 0.f;
    float plateSpeed = 0.f;
    float minArmAngle = 0.f;
    float maxArmAngle = 0.f;
    float minPlateAngle = 0.f;
    float maxPlateAngle = 0.f;

    void onFirstRun() override;
    void onFrame() override;
};

} // namespace game
