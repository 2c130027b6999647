#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {
class AccelBtn;
class Brake_btn;
class NewCarController;
class SteeringWheel;
} // namespace game

namespace scenes {

// Completes the touch controls of a NewCarController. The pedal buttons call Move only while
// held, which would leave the last torques on the wheels (and the steer angle unchanged) once
// they are released. So in each physics step in which neither pedal is held this calls Move
// itself: from the keyboard's "Vertical" axis when it is off centre (forward drives, back
// brakes or reverses), otherwise with the hand brake at idleHandbrake, so a released car comes
// to rest. While the on-screen wheel is not held, the "Horizontal" axis turns it (full left or
// right at its stops); released, the wheel centres itself. Put it on the car's object.
class TouchDriveAssist : public eng::Component {
  public:
    eng::Ref<game::NewCarController> car;
    eng::Ref<game::SteeringWheel> wheel;
    eng::Ref<game::AccelBtn> gasPedal;
    eng::Ref<game::Brake_btn> brakePedal;
    float idleHandbrake = 1.f; // 0 to 1, while nothing drives the car
    float axisDeadZone = 0.01f;

    void onPhysicsStep() override;
};

} // namespace scenes
