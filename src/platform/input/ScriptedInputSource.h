#pragma once

#include "platform/input/InputSource.h"

namespace eng {

// An input source driven by code, for tests and headless runs. Key codes outside
// [0, kKeyCodeCount) are ignored.
class ScriptedInputSource : public InputSource {
  public:
    // Held from the next read on, until released.
    void press(KeyCode code);
    void release(KeyCode code);
    // Held for exactly the next read, then released.
    void tap(KeyCode code);
    // Pointer position in pixels (origin bottom-left); kept until changed.
    void setMousePosition(Vec2 position);
    // Moves the pointer by `delta` pixels: the next read reports it as the mouse delta, and the
    // position moves with it. Calls before one read add up.
    void moveMouse(Vec2 delta);
    // Wheel ticks reported by the next read only; calls before one read add up.
    void scroll(float ticks);
    // Gamepad stick, each in [-1, 1]; kept until changed.
    void setGamepad(float horizontal, float vertical);
    // Releases every key (held and tapped), centres the stick and drops pending motion.
    void releaseAll();

    void read(InputSnapshot& snapshot) override;

  private:
    std::bitset<kKeyCodeCount> held_;
    std::bitset<kKeyCodeCount> tapped_;
    Vec2 mousePosition_{0.0f, 0.0f};
    Vec2 pendingDelta_{0.0f, 0.0f};
    float pendingScroll_ = 0.0f;
    float gamepadHorizontal_ = 0.0f;
    float gamepadVertical_ = 0.0f;
};

} // namespace eng
