#pragma once

#include "platform/core/Node.h"
#include "platform/input/Input.h"
#include "platform/math/Rotation.h"

namespace game {

// Puts `camera` on the sphere of radius `distance` around `target`: world rotation = Euler
// (pitch, yaw, 0) in degrees, world position = target + that rotation applied to
// (0, 0, -distance). A negative distance puts the camera on the far side, same rotation.
inline void placeOnOrbit(eng::Node& camera, const eng::Node& target, float yaw, float pitch,
                         float distance) {
    const eng::Quat rotation = eng::fromEuler(eng::Vec3(pitch, yaw, 0.f));
    camera.setPositionAndRotation(target.position() + rotation * eng::Vec3(0.f, 0.f, -distance),
                                  rotation);
}

// Mouse axis value to degrees: the gains apply per frame, not per second.
inline constexpr float kOrbitMouseFactor = 0.02f;
// Gains while the camera follows the mouse.
inline constexpr float kOrbitYawGain = 250.f;
inline constexpr float kOrbitPitchGain = 120.f;

// The orbit cameras' pitch clamp: an angle beyond +-360 is wrapped once, then the result is
// clamped to [min, max] (min below the range, max above it).
inline float clampOrbitAngle(float angle, float min, float max) {
    if (angle < -360.f) {
        angle += 360.f;
    }
    if (angle > 360.f) {
        angle -= 360.f;
    }
    if (angle < min) {
        return min;
    }
    return angle > max ? max : angle;
}

// One frame of mouse orbiting: yaw follows "Mouse X", pitch follows "Mouse Y" within
// [pitchMin, pitchMax]; then the camera is placed on its orbit around `target`.
inline void orbitWithMouse(eng::Node& camera, const eng::Node& target, const eng::Input& in,
                           float& yaw, float& pitch, float yawGain, float pitchGain, float pitchMin,
                           float pitchMax, float distance) {
    yaw += in.getAxis("Mouse X") * yawGain * kOrbitMouseFactor;
    pitch = clampOrbitAngle(pitch - in.getAxis("Mouse Y") * pitchGain * kOrbitMouseFactor, pitchMin,
                            pitchMax);
    placeOnOrbit(camera, target, yaw, pitch, distance);
}

} // namespace game
