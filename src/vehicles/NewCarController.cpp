/*
 * Turns driver inputs into wheel settings and then corrects the body's motion. Move clamps the
 * inputs, places the meshes, sets steer angle, motor torque and brake torque, and derives gear and
 * revs from speed. The physics step runs separately: it measures wheel slip and adjusts
 * torqueShare, which the next Move multiplies into the thrust, and then works on the body's
 * velocity. Missing wheels, body or steering wheel are skipped.
 */
#include "vehicles/NewCarController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/math/Scalar.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/physics/WheelHit.h"
#include "vehicles/SteeringWheel.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace game {

namespace {

constexpr int kWheels = 4;
constexpr float kBrakingSpeed = 5.f; // speed units: above it, moving forward, the foot brake brakes
constexpr float kBrakingConeDegrees = 50.f; // ... within this angle of the heading
constexpr float kFirstGearStartRevs = 0.2f; // share of the rev range where first gear starts
constexpr float kSteerAssistRate = 5.f; // 1/s of sideways drift damping at steerAssist 1
constexpr float kTractionStep = 0.1f; // torque share taken or given back per step at control 1

// Returns 0 for not-a-number before clamping, because both comparisons inside std::clamp are false
// for it and it would pass straight through into the torques.
float clampInput(float value, float low, float high) {
    if (std::isnan(value)) {
        return 0.f;
    }
    return std::clamp(value, low, high);
}

} // namespace

void NewCarController::onCreate() {
    Instance = this;
    body = object().getComponent<eng::RigidBody>();
    steeringWheel = object().getComponent<SteeringWheel>();
}

eng::WheelCollider* NewCarController::wheel(int index) const {
    if (index < 0 || index >= static_cast<int>(m_WheelColliders.size())) {
        return nullptr;
    }
    return m_WheelColliders[static_cast<std::size_t>(index)].get();
}

bool NewCarController::drivesWheel(int index) const {
    switch (driveType) {
    case CarDriveType::FrontWheelDrive:
        return index == 0 || index == 1;
    case CarDriveType::RearWheelDrive:
        return index == 2 || index == 3;
    case CarDriveType::FourWheelDrive:
        break;
    }
    return index >= 0 && index < kWheels;
}

int NewCarController::drivenWheelCount() const {
    return driveType == CarDriveType::FourWheelDrive ? 4 : 2;
}

float NewCarController::unitsPerMetrePerSecond() const {
    return speedUnit == SpeedUnit::MilesPerHour ? 2.23693629f : 3.6f;
}

float NewCarController::CurrentSpeed() const {
    return body ? body->speed() * unitsPerMetrePerSecond() : 0.f;
}

void NewCarController::Move(float steering, float accel, float footbrake, float handbrake) {
    updateMeshes();

    steering = clampInput(steering, -1.f, 1.f); // clamped like the others, but unused
    static_cast<void>(steering);
    AccelInput = clampInput(accel, 0.f, 1.f);
    BrakeInput = 0.f - clampInput(footbrake, -1.f, 0.f);
    handbrake = clampInput(handbrake, 0.f, 1.f);

    applySteer();
    applyDrive();
    // applyDrive rewrites the brake torque of the wheels, so the hand brake has to follow it or
    // its torque would be lost.
    applyHandbrake(handbrake);
    updateGearAndRevs();
}

void NewCarController::updateMeshes() {
    const int count = std::min({colWheels, static_cast<int>(m_WheelColliders.size()),
                                static_cast<int>(m_WheelMeshes.size())});
    for (int i = 0; i < count; ++i) {
        eng::WheelCollider* collider = wheel(i);
        eng::GameObject* mesh = m_WheelMeshes[static_cast<std::size_t>(i)].get();
        if (collider == nullptr || mesh == nullptr) {
            continue;
        }
        eng::Vec3 position;
        eng::Quat rotation;
        collider->getWorldPose(position, rotation);
        mesh->node().setPositionAndRotation(position, rotation);
    }
}

void NewCarController::applySteer() {
    if (!steeringWheel) {
        steeringWheel = object().getComponent<SteeringWheel>();
    }
    // Stays 0, wheels straight, when there is no steering wheel or its maximum is 0, which would
    // divide by zero. Otherwise 100 of 200 degrees with a 25 degree maximum gives 0.5 and a steer
    // angle of 12.5.
    float share = 0.f;
    if (steeringWheel && steeringWheel->maximumSteeringAngle != 0.f) {
        share = steeringWheel->wheelAngle / steeringWheel->maximumSteeringAngle;
    }
    steerAngle = share * m_MaximumSteerAngle;
    const int first = FrontSteerWheels ? 0 : 2;
    for (int i = first; i < first + 2; ++i) {
        if (eng::WheelCollider* collider = wheel(i)) {
            collider->steerAngle = steerAngle;
        }
    }
}

void NewCarController::applyDrive() {
    bool brakesForward = false;
    // The speed test also keeps a zero velocity away from normalize. A larger cosine means a
    // smaller angle to the heading, so a value above cos 50, about 0.643, counts as moving
    // forward.
    if (body && CurrentSpeed() > kBrakingSpeed) {
        const eng::Vec3 velocity = body->velocity();
        const float cosine = glm::dot(glm::normalize(velocity), node().forward());
        brakesForward = cosine > std::cos(glm::radians(kBrakingConeDegrees));
    }
    // With the default 2500 at full throttle and torqueShare 1, four driven wheels get 625 each
    // and two get 1250 each.
    const float thrust =
        AccelInput * fullTorqueOverAllWheels * torqueShare / static_cast<float>(drivenWheelCount());
    for (int i = 0; i < kWheels; ++i) {
        eng::WheelCollider* collider = wheel(i);
        if (collider == nullptr) {
            continue;
        }
        const bool driven = drivesWheel(i);
        collider->motorTorque = driven ? thrust : 0.f;
        if (brakesForward) {
            collider->brakeTorque = brakeTorque * BrakeInput;
        } else {
            // Clears braking left on the wheel by an earlier Move, including the hand brake's,
            // since the setting persists until overwritten. A pressed foot brake then means
            // reverse, and its negative torque replaces the thrust just set.
            collider->brakeTorque = 0.f;
            if (BrakeInput > 0.f && driven) {
                collider->motorTorque = -reverseTorque * BrakeInput;
            }
        }
    }
}

void NewCarController::applyHandbrake(float handbrake) {
    if (handbrake <= 0.f) {
        return;
    }
    for (int i = 2; i < 4; ++i) {
        if (eng::WheelCollider* collider = wheel(i)) {
            collider->brakeTorque = handbrake * m_MaxHandbrakeTorque;
        }
    }
}

void NewCarController::updateGearAndRevs() {
    if (gearCount < 1 || topSpeed <= 0.f) {
        gear = 0;
        revs = 0.f;
        return;
    }
    const float gears = static_cast<float>(gearCount);
    const float fraction = eng::clamp01(CurrentSpeed() / topSpeed);
    gear = std::clamp(gear, 0, gearCount - 1);
    // Shifts at most one gear per call, so a sudden speed change takes several calls to settle.
    // The strict comparisons leave the gear alone exactly on a boundary.
    if (gear > 0 && fraction < static_cast<float>(gear) / gears) {
        --gear;
    } else if (gear < gearCount - 1 && fraction > static_cast<float>(gear + 1) / gears) {
        ++gear;
    }
    // Example with five gears, topSpeed 200 and boundary 1: speed 90 is fraction 0.45, which
    // settles in gear 2, covering 0.4 to 0.6. withinGear is 0.25, gearStart is 0.2 + 0.8 x 0.4 =
    // 0.52, and revs are 0.52 + 0.48 x 0.25 = 0.64.
    const float gearLow = static_cast<float>(gear) / gears;
    const float withinGear = eng::clamp01((fraction - gearLow) * gears);
    const float gearStart =
        revRangeBoundary * (kFirstGearStartRevs + (1.f - kFirstGearStartRevs) * gearLow);
    revs = gearStart + (revRangeBoundary - gearStart) * withinGear;
}

void NewCarController::onPhysicsStep() {
    updateTractionControl();
    if (!body) {
        return;
    }
    applySteerAssist(*body, time().deltaTime());
    applyDownforce(*body);
    capTopSpeed(*body);
}

void NewCarController::updateTractionControl() {
    const float control = eng::clamp01(tractionControl);
    if (control <= 0.f) {
        torqueShare = 1.f;
        return;
    }
    bool spinning = false;
    for (int i = 0; i < kWheels; ++i) {
        eng::WheelCollider* collider = wheel(i);
        eng::WheelHit hit;
        if (collider != nullptr && drivesWheel(i) && collider->getGroundHit(hit) &&
            std::abs(hit.forwardSlip) >= slipLimit) {
            spinning = true;
        }
    }
    // One spinning driven wheel cuts the thrust of all driven wheels. A control of 0.5 moves the
    // share by 0.05 per step, so going from 1 to 0 takes about 20 spinning steps.
    const float change = spinning ? -kTractionStep * control : kTractionStep * control;
    torqueShare = eng::clamp01(torqueShare + change);
}

void NewCarController::applySteerAssist(eng::RigidBody& car, float seconds) {
    const float assist = eng::clamp01(steerAssist);
    if (assist <= 0.f) {
        return;
    }
    bool grounded = false;
    for (int i = 0; i < kWheels; ++i) {
        eng::WheelCollider* collider = wheel(i);
        grounded = grounded || (collider != nullptr && collider->isGrounded());
    }
    if (!grounded) {
        return;
    }
    const eng::Vec3 right = node().right();
    const eng::Vec3 velocity = car.velocity();
    const float drift = glm::dot(velocity, right);
    if (std::abs(drift) < 1e-4f) {
        return; // nothing to correct; leaves a resting car asleep
    }
    // At assist 0.5 and a 0.02 s step this is 0.05, so a drift of 2 m/s loses 0.1. The limit of 1
    // keeps a long step from reversing the drift.
    const float removed = std::min(1.f, assist * kSteerAssistRate * seconds);
    car.setVelocity(velocity - right * (drift * removed));
}

void NewCarController::applyDownforce(eng::RigidBody& car) {
    const float speed = car.speed();
    if (downforce != 0.f && speed > 1e-3f) {
        car.addForce(-node().up() * (downforce * speed));
    }
}

void NewCarController::capTopSpeed(eng::RigidBody& car) {
    const float limit = topSpeed / unitsPerMetrePerSecond(); // m/s
    const float speed = car.speed();
    // Scaling the whole vector keeps its direction, and falling speed counts too. The default 200
    // km/h is about 55.6 m/s. Here speed exceeds a limit of at least 0, so the division is never
    // by zero.
    if (limit >= 0.f && speed > limit) {
        car.setVelocity(car.velocity() * (limit / speed));
    }
}

} // namespace game
