/*
 * Collects key, pointer, wheel and stick state set by code and hands it over when read is called.
 * Held keys, the pointer position and the stick persist from one read to the next, while taps,
 * pointer motion and wheel ticks are used up by a single read.
 */
#include "platform/input/ScriptedInputSource.h"

namespace eng {
namespace {

// Guards the bitset calls below, whose set and reset throw std::out_of_range on a bad index.
bool inRange(KeyCode code) {
    const int value = static_cast<int>(code);
    return value >= 0 && value < kKeyCodeCount;
}

} // namespace

void ScriptedInputSource::press(KeyCode code) {
    if (inRange(code)) {
        held_.set(static_cast<std::size_t>(code));
    }
}

void ScriptedInputSource::release(KeyCode code) {
    if (inRange(code)) {
        held_.reset(static_cast<std::size_t>(code));
    }
}

void ScriptedInputSource::tap(KeyCode code) {
    if (inRange(code)) {
        tapped_.set(static_cast<std::size_t>(code));
    }
}

void ScriptedInputSource::setMousePosition(Vec2 position) {
    mousePosition_ = position;
}

void ScriptedInputSource::moveMouse(Vec2 delta) {
    pendingDelta_ += delta;
    mousePosition_ += delta;
}

void ScriptedInputSource::scroll(float ticks) {
    pendingScroll_ += ticks;
}

void ScriptedInputSource::setGamepad(float horizontal, float vertical) {
    gamepadHorizontal_ = horizontal;
    gamepadVertical_ = vertical;
}

void ScriptedInputSource::releaseAll() {
    held_.reset();
    tapped_.reset();
    pendingDelta_ = {0.0f, 0.0f};
    pendingScroll_ = 0.0f;
    gamepadHorizontal_ = 0.0f;
    gamepadVertical_ = 0.0f;
}

void ScriptedInputSource::read(InputSnapshot& snapshot) {
    // A key both held and tapped stays down after this read, because only its tapped bit is
    // cleared below.
    snapshot.held = held_ | tapped_;
    snapshot.mousePosition = mousePosition_;
    snapshot.mouseDelta = pendingDelta_;
    snapshot.scrollDelta = pendingScroll_;
    snapshot.gamepadHorizontal = gamepadHorizontal_;
    snapshot.gamepadVertical = gamepadVertical_;
    tapped_.reset();
    pendingDelta_ = {0.0f, 0.0f};
    pendingScroll_ = 0.0f;
}

} // namespace eng
