#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Types.h"

#include <memory>
#include <vector>

namespace eng {
class AudioClip;
class AudioSource;
class GameObject;
class Node;
class RigidBody;
class WheelCollider;
} // namespace eng

namespace game {

class KeyController;

// Wheeled controller of the truck: rear-wheel drive, front-wheel steering from the axes
// "Vertical" (throttle) and "Horizontal" (steering), a coasting brake, the hand brake, engine
// pitch following the throttle, horn, wheel meshes that follow the colliders, the speed gauge
// feed, and a body lift that moves the wheels' suspension centres (keys uPTruckLift and
// downTruckLift). Drives in every physics step while enabled; the engine and mode controller
// enables it while the truck's engine runs. The component sits on the truck's body object
// (its up direction seats the wheel meshes). Torques in N m, angles in degrees.
class CarControllerTruck : public eng::Component {
  public:
    // One wheel: its mesh, its collider, the mesh's start position and accumulated roll.
    struct WheelData {
        eng::Ref<eng::Node> wheelTransform;
        eng::Ref<eng::WheelCollider> col;
        eng::Vec3 wheelStartPos{0.f}; // local position of the mesh at first run
        float rotation = 0.f; // roll angle in degrees, [0, 360]
    };

    eng::Ref<KeyController> keyControllerScript; // beepSound, handBrake, the lift keys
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
    float maxWheelCol = 0.f; // highest suspension-centre height (body lowest)
    float minWheelCol = 0.f; // lowest suspension-centre height (body highest)
    float speedWheelCol = 0.f; // lift speed, units per second

  private:
    float maxminWheel = 0.f; // front suspension-centre height last moved, clamped
    bool min_Bool = true; // the body may still rise
    bool max_Bool = true; // the body may still sink
    bool liftTruck_Bool = true; // lift direction: true raises the body

  public:
    std::shared_ptr<eng::AudioClip> suspension; // plays while the lift moves
    std::shared_ptr<eng::AudioClip> suspensionStop; // plays when a lift key is released
    eng::Ref<eng::GameObject> SoundSus; // its audio source plays the horn and lift sounds
    std::shared_ptr<eng::AudioClip> horn;
    bool keyHorn_Bool = false; // horn allowed (set while the engine runs)
    bool storUpTruck = true; // the lift keys are enabled

    // One lift step in the current direction: every suspension centre moves by
    // speedWheelCol x frame time, down while raising the body, up while lowering it.
    void LiftTruck();
    // Clamps the recorded height to [minWheelCol, maxWheelCol] and updates the limit flags.
    void CheckLiftTruck();

    void onFirstRun() override;
    void onFrame() override;
    void onPhysicsStep() override;

  private:
    friend struct CarControllerTruckTestAccess;

    void CarMove(float throttle, float steer);
    void UpdateWheels();
    void UpdateEnginePitch();
};

} // namespace game
