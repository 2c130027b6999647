#pragma once

#include "platform/math/Types.h"

#include <optional>

namespace eng {

class Camera;

// Where a world point appears on the widgets' canvas: the 1280 x 720 reference screen (origin
// bottom left, y up) scaled uniformly to fit the screen and centred on it, as the app draws
// the widgets. `screenSize` is the display in pixels (it gives the camera's aspect).
// Nothing for a point behind the camera or closer than its near clip.
std::optional<Vec2> projectToCanvas(const Camera& camera, Vec3 world, Vec2 screenSize);

inline constexpr Vec2 kCanvasSize{1280.f, 720.f};

} // namespace eng
