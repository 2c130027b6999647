#pragma once

#include "platform/math/Types.h"

namespace eng {

// A pointer (mouse or touch) acting on a widget. Positions are screen pixels with the origin at
// the bottom left; delta is the movement since the previous event of the same gesture.
struct PointerEvent {
    Vec2 position{0.f};
    Vec2 pressPosition{0.f};
    Vec2 delta{0.f};
    int pointerId = 0;
};

} // namespace eng
