/*
 * Projects a world point through the camera to screen pixels, then undoes the canvas scaling and
 * centring.
 */
#include "platform/ui/CanvasProjection.h"

#include "platform/core/Node.h"
#include "platform/ui/Camera.h"

#include <algorithm>
#include <cmath>

namespace eng {

std::optional<Vec2> projectToCanvas(const Camera& camera, Vec3 world, Vec2 screenSize) {
    const Vec3 eye = camera.node().inverseTransformPoint(world);
    // A positive near clip also keeps eye.z above zero for the divisions below.
    if (eye.z < camera.nearClip || screenSize.x <= 0.f || screenSize.y <= 0.f) {
        return std::nullopt;
    }
    const float focal = 1.f / std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    const float aspect = screenSize.x / screenSize.y;
    const Vec2 ndc(focal / aspect * eye.x / eye.z, focal * eye.y / eye.z);
    const Vec2 screen = (ndc + Vec2(1.f)) * 0.5f * screenSize;
    // On a 1920 x 1200 screen the scale is 1.5 and the offset (0, 60), so pixel (960, 600) maps to
    // (640, 360).
    const float scale = std::min(screenSize.x / kCanvasSize.x, screenSize.y / kCanvasSize.y);
    const Vec2 offset = (screenSize - kCanvasSize * scale) * 0.5f;
    return (screen - offset) / scale;
}

} // namespace eng
