#pragma once

#include "platform/input/KeyCode.h"
#include "platform/math/Types.h"

#include <bitset>

namespace eng {

// Raw device state for one frame, as an input source reports it.
struct InputSnapshot {
    // Keys, mouse buttons and joystick buttons that are down, indexed by key code.
    std::bitset<kKeyCodeCount> held;
    // Pointer position in pixels, origin at the bottom-left of the window.
    Vec2 mousePosition{0.0f, 0.0f};
    // Pixels the pointer moved since the previous frame.
    Vec2 mouseDelta{0.0f, 0.0f};
    // Wheel ticks turned since the previous frame.
    float scrollDelta = 0.0f;
    // Gamepad stick, each in [-1, 1].
    float gamepadHorizontal = 0.0f;
    float gamepadVertical = 0.0f;
};

} // namespace eng
