/*
 * Works out engine pitch, wheel torques and wheel roll from the values passed in. No state is kept
 * between calls, so the caller must store the returned pitch and angle and pass them back.
 */
#include "vehicles/WheeledDrive.h"

#include "platform/math/Scalar.h"

namespace game::wheeled {

float enginePitch(float pitch, float throttle, float minPitch, float maxPitch, float dt) {
    if (throttle > 0.f || throttle < 0.f) {
        return eng::clampedApproach(pitch, maxPitch, dt * 0.8f);
    }
    if (throttle == 0.f) {
        return eng::clampedApproach(pitch, minPitch, dt * 1.5f);
    }
    return pitch;
}

void drive(const std::vector<eng::Ref<eng::WheelCollider>>& front,
           const std::vector<eng::Ref<eng::WheelCollider>>& rear, const DriveSettings& settings,
           float throttle, float steer, bool handBrakeHeld, bool handBrakeReleased) {
    for (const auto& wheel : front) {
        wheel->steerAngle = settings.maxSteer * steer;
    }
    for (const auto& wheel : rear) {
        if (throttle != 0.f) {
            wheel->brakeTorque = 0.f;
            wheel->motorTorque = settings.maxAccel * throttle;
        } else {
            wheel->brakeTorque = settings.coastingBrake;
        }
    }
    // Runs after the throttle loop so that its brake values win. While held, motor torque is still
    // set under throttle; on release at zero throttle the coasting brake is lifted too, until the
    // next call.
    if (handBrakeHeld) {
        for (const auto& wheel : rear) {
            wheel->brakeTorque = settings.maxBrake;
        }
    } else if (handBrakeReleased) {
        for (const auto& wheel : rear) {
            wheel->brakeTorque = 0.f;
            wheel->motorTorque = settings.maxAccel * throttle;
        }
    }
}

float rolledAngle(float rotation, float rpm, float dt) {
    float angle = rotation + dt * rpm * 360.f / 60.f;
    // From 350 degrees, 60 rpm for 0.5 s adds 180, and 530 wraps to 170. Floor also lifts -30 to
    // 330.
    angle -= std::floor(angle / 360.f) * 360.f;
    if (angle < 0.f) {
        return 0.f;
    }
    return angle > 360.f ? 360.f : angle;
}

} // namespace game::wheeled
