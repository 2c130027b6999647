#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <vector>

namespace eng {
class GameObject;
class RigidBody;
class WheelCollider;
} // namespace eng

namespace game {

class SteeringWheel;

// Car physics of a touch-driven car: four wheel colliders (0 and 1 front left and right, 2 and 3
// rear left and right) on the RigidBody of the controller's object, driven by Move. The
// on-screen SteeringWheel on the same object alone decides the steering. Each Move call
// replaces the inputs of the previous one: wheel torques and steer angles are wheel settings,
// so the last call before a physics step decides that step. Besides, in each physics step the
// controller adjusts traction control from the wheels' slip and applies steering assistance,
// downforce and the top-speed cap to the body, whether or not Move is called.
// Torques in N m, angles in degrees, speeds in speedUnit.
class NewCarController : public eng::Component {
  public:
    enum class CarDriveType { FrontWheelDrive, RearWheelDrive, FourWheelDrive };
    enum class SpeedUnit { KilometresPerHour, MilesPerHour };

    static inline eng::Ref<NewCarController> Instance; // set at creation, for the pedals

    int colWheels = 0; // wheels (from 0) whose meshes follow their colliders
    bool FrontSteerWheels = true; // true: colliders 0 and 1 steer; false: 2 and 3
    // Colliders 2 and 3 take the hand brake.
    std::vector<eng::Ref<eng::WheelCollider>> m_WheelColliders{4};
    std::vector<eng::Ref<eng::GameObject>> m_WheelMeshes{4}; // matching the colliders
    float m_MaximumSteerAngle = 25.f; // wheel steer angle at full steering wheel
    float m_MaxHandbrakeTorque = 10000.f; // per rear wheel at full hand brake

    CarDriveType driveType = CarDriveType::FourWheelDrive;
    float fullTorqueOverAllWheels = 2500.f; // at full throttle, shared by the driven wheels
    float reverseTorque = 500.f; // per driven wheel at full reverse
    float brakeTorque = 20000.f; // per wheel at full foot brake
    float downforce = 100.f; // N per m/s of speed, along the car's down axis
    SpeedUnit speedUnit = SpeedUnit::KilometresPerHour;
    float topSpeed = 200.f;
    int gearCount = 5;
    // Engine revs (0 to 1 of the engine's range) at which a gear ends and the next one begins.
    float revRangeBoundary = 1.f;
    // Damping of the sideways drift while a wheel touches the ground, 0 (none) to 1 (the drift
    // falls at 5 per second): keeps the car going where it points.
    float steerAssist = 0.5f;
    // How hard wheel spin cuts the drive torque, 0 (never) to 1.
    float tractionControl = 0.5f;
    float slipLimit = 0.3f; // forward slip beyond which traction control acts

    // Inputs of the last Move call, clamped.
    float AccelInput = 0.f; // 0 to 1
    float BrakeInput = 0.f; // 0 to 1 (the foot brake, negated)

    // steering is not used: the SteeringWheel decides the steer angle. accel in [0, 1] drives
    // forward; footbrake in [-1, 0] brakes a car moving forward faster than 5 speed units
    // within 50 degrees of its heading, and otherwise reverses; handbrake in [0, 1] brakes
    // the rear wheels. Arguments out of range are clamped; not-a-number reads as 0.
    void Move(float steering, float accel, float footbrake, float handbrake);

    float CurrentSteerAngle() const { return steerAngle; } // degrees, of the last Move
    float CurrentSpeed() const; // in speedUnit, of the body
    float MaxSpeed() const { return topSpeed; }
    float Revs() const { return revs; } // 0 to 1
    int CurrentGear() const { return gear; } // from 0

    void onCreate() override;
    void onPhysicsStep() override;

  private:
    // Speed units per m/s.
    float unitsPerMetrePerSecond() const;
    bool drivesWheel(int index) const;
    int drivenWheelCount() const;
    eng::WheelCollider* wheel(int index) const;
    void updateMeshes();
    void applySteer();
    void applyDrive();
    void applyHandbrake(float handbrake);
    void updateGearAndRevs();
    void updateTractionControl();
    void applySteerAssist(eng::RigidBody& body, float seconds);
    void applyDownforce(eng::RigidBody& body);
    void capTopSpeed(eng::RigidBody& body);

    eng::Ref<eng::RigidBody> body;
    eng::Ref<SteeringWheel> steeringWheel;
    float steerAngle = 0.f;
    float torqueShare = 1.f; // of fullTorqueOverAllWheels left by traction control, 0 to 1
    int gear = 0;
    float revs = 0.f;
};

} // namespace game
