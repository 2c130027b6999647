#pragma once

#include "platform/core/Node.h"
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

} // namespace game
