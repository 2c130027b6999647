#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Types.h"

#include <vector>

namespace eng {
class AudioSource;
class Node;
class RigidBody;
class WheelCollider;
} // namespace eng

namespace game {

// Keyless wheeled controller for any other vehicle: the truck's driving rules with the hand
// brake on the fixed Left Shift key, no horn, no lift, no speed-gauge feed; it starts its
// engine sound itself at first run. The component sits on the vehicle's body object.
class CarControllerEX : public eng::Component {
  public:
    // One wheel: its mesh, its collider, the mesh's start position and accumulated roll.
    struct WheelData {
        eng::Ref<eng::Node> wheelTransform;
        eng::Ref<eng::WheelCollider> col;
        eng::Vec3 wheelStartPos{0.f}; // local position of the mesh at first run
        float rotation = 0.f; // roll angle in degrees, [0, 360]
    };

    eng::Ref<eng::RigidBody> rg;
    std::vector<eng::Ref<eng::WheelCollider>> WColForward; // steered, not driven
    std::vector<eng::Ref<eng::WheelCollider>> WColBack; // driven and braked
    std::vector<eng::Ref<eng::Node>> wheelsF; // meshes, same order and length as WColForward
    std::vector<eng::Ref<eng::Node>> wheelsB; // meshes, same order and length as WColBack
    float wheelOffset = 0.1f; // how far below its start height a mesh hangs off the ground
    float wheelRadius = 0.13f; // seats the mesh on the ground
    float maxSteer = 30.f; // degrees at full steering
    float maxAccel = 25.f; // motor torque at full throttle
    float maxBrake = 50.f; // rear brake torque while the hand brake is held
    float braking_on_the_go = 980.f; // rear brake torque while the throttle is exactly 0
    eng::Ref<eng::Node> COM; // its local position becomes the body's centre of mass

  protected:
    std::vector<WheelData> wheels; // built at first run: front wheels, then rear wheels

  private:
    float startPitch = 1.f;

  public:
    float minPitch = 0.f; // idle pitch target
    float maxPitch = 0.f; // throttle pitch target
    eng::Ref<eng::AudioSource> audioSourceCar; // the looping engine sound

  private:
    float starSCar = 0.f; // throttle of the last physics step

  public:
    void onFirstRun() override;
    void onFrame() override;
    void onPhysicsStep() override;

  private:
    friend struct CarControllerEXTestAccess;

    void CarMove(float throttle, float steer);
    void UpdateWheels();
    void UpdateEnginePitch();
};

} // namespace game
