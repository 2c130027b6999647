#pragma once

#include "platform/math/Types.h"

namespace app {

// Places the widgets' canvas on the window. Widget rectangles (eng::RectNode) and pointer
// events are in canvas pixels of a 1280 x 720 reference screen with the origin at the bottom
// left and y up; the window has its origin at the top left and y down. The canvas is scaled
// uniformly to fit the window and centred, so the whole reference screen stays visible.
struct CanvasMapping {
    static constexpr float kReferenceWidth = 1280.f;
    static constexpr float kReferenceHeight = 720.f;

    float windowWidth = kReferenceWidth; // pixels
    float windowHeight = kReferenceHeight; // pixels

    // Window pixels per canvas pixel.
    float scale() const;
    eng::Vec2 toWindow(eng::Vec2 canvas) const;
    eng::Vec2 toCanvas(eng::Vec2 window) const;
};

} // namespace app
