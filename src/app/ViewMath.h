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

// A rectangle of whole pixels, origin at the bottom left as OpenGL counts them.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
};

// The part of a `width` x `height` view that holds every direction within `radians` (less
// than a right angle) of `direction`, seen from `eye`: empty when all of them are off screen,
// the whole view when some of them point behind the camera.
PixelRect directionWindow(const eng::Mat4& viewProjection, eng::Vec3 eye, eng::Vec3 direction,
                          float radians, int width, int height);

} // namespace app
