/*
 * Converts points between canvas and window pixels; both directions derive the same scale and
 * margins, so each undoes the other up to rounding.
 */
#include "app/CanvasMapping.h"

#include <algorithm>

namespace app {

float CanvasMapping::scale() const {
    // The smaller ratio fits both axes: a 1920 x 1440 window gives 1.5, not 2. The floor keeps
    // toCanvas() from dividing by zero when the window has no size.
    return std::max(std::min(windowWidth / kReferenceWidth, windowHeight / kReferenceHeight),
                    1e-6f);
}

eng::Vec2 CanvasMapping::toWindow(eng::Vec2 canvas) const {
    const float s = scale();
    const float left = 0.5f * (windowWidth - kReferenceWidth * s);
    const float bottom = 0.5f * (windowHeight - kReferenceHeight * s);
    return {left + canvas.x * s, windowHeight - (bottom + canvas.y * s)};
}

eng::Vec2 CanvasMapping::toCanvas(eng::Vec2 window) const {
    const float s = scale();
    const float left = 0.5f * (windowWidth - kReferenceWidth * s);
    const float bottom = 0.5f * (windowHeight - kReferenceHeight * s);
    return {(window.x - left) / s, (windowHeight - window.y - bottom) / s};
}

} // namespace app
