#pragma once

#include "platform/math/Types.h"

namespace app {

// Eye space for OpenGL from a camera pose in the engine's left-handed world (x right, y up,
// z forward): eye x is the camera's right, eye y its up, and the camera looks down eye -z.
// The z flip mirrors the scene, so faces wound counter-clockwise seen from outside in world
// coordinates appear clockwise on screen.
eng::Mat4 viewMatrix(eng::Vec3 cameraPosition, eng::Quat cameraRotation);

// OpenGL clip space for a vertical field of view in degrees and a width / height aspect.
eng::Mat4 projectionMatrix(float fieldOfViewDegrees, float aspect, float nearClip, float farClip);

} // namespace app
