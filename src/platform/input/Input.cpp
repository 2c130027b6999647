/*
 * Turns one device snapshot per frame into held keys, press and release edges and smoothed axes,
 * mixing in virtual keys and axes set by code. beginFrame() must run once per frame: it alone
 * updates the key bits, so key queries between two calls agree. A virtual key therefore shows up
 * at the next beginFrame(), while a virtual axis is read straight from its table and counts at
 * once. Mouse buttons are looked up as key codes.
 */
#include "platform/input/Input.h"

#include "platform/input/InputSource.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace eng {
namespace {

float moveTowards(float value, float target, float step) {
    // Lands on the target when it is within one step, so the value cannot overshoot: 0.9 towards 1
    // by 0.3 gives 1, not 1.2.
    if (std::abs(target - value) <= step) {
        return target;
    }
    return value + (target > value ? step : -step);
}

float largerMagnitude(float a, float b) {
    return std::abs(b) > std::abs(a) ? b : a;
}

KeyCode mouseButtonCode(int button) {
    if (button < 0 || button > 6) {
        return KeyCode::None;
    }
    // Relies on the seven mouse codes being consecutive.
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

} // namespace

bool Input::pollable(KeyCode code) {
    const int value = static_cast<int>(code);
    // Keeps codes outside the bitset away from test() and set(), which throw on them.
    return value > 0 && value < kKeyCodeCount;
}

void Input::advance(KeyAxis& axis, bool negative, bool positive, float dt) {
    axis.raw = (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
    if (negative || positive) {
        // Reversing direction drops the old value first: at 0.8 with only the negative key held,
        // the axis restarts from 0 instead of sliding back through 0.8. With both keys held raw is
        // 0, and the value eases to 0 at the sensitivity rate, not the gravity rate.
        if (axis.raw * axis.value < 0.0f) {
            axis.value = 0.0f;
        }
        axis.value = moveTowards(axis.value, axis.raw, kSensitivity * dt);
    } else {
        axis.value = moveTowards(axis.value, 0.0f, kGravity * dt);
    }
}

void Input::beginFrame(InputSource* source, float unscaledDeltaTime) {
    const std::bitset<kKeyCodeCount> previous = current_.held;
    InputSnapshot next;
    // Carried over so that the pointer stays where it was when there is no source or the source
    // does not write a position.
    next.mousePosition = current_.mousePosition;
    if (source) {
        source->read(next);
    }
    current_ = next;
    // A virtual key pressed and released between two frames is no longer in virtualHeld_, but its
    // tap bit keeps it held for one frame: down in this frame, up in the next.
    current_.held |= virtualHeld_ | virtualTapped_;
    virtualTapped_.reset();
    // Edges come from the merged state, so letting go of a real key while its virtual twin is held
    // reports no release.
    down_ = current_.held & ~previous;
    up_ = previous & ~current_.held;

    const float dt = std::max(unscaledDeltaTime, 0.0f);
    const auto held = [this](KeyCode code) { return current_.held.test(static_cast<int>(code)); };
    advance(horizontal_, held(KeyCode::LeftArrow) || held(KeyCode::A),
            held(KeyCode::RightArrow) || held(KeyCode::D), dt);
    advance(vertical_, held(KeyCode::DownArrow) || held(KeyCode::S),
            held(KeyCode::UpArrow) || held(KeyCode::W), dt);
}

void Input::setVirtualKey(KeyCode code, bool held) {
    if (!pollable(code)) {
        return;
    }
    const auto bit = static_cast<std::size_t>(code);
    virtualHeld_.set(bit, held);
    // Releasing leaves the tap bit set, otherwise a short tap would be lost.
    if (held) {
        virtualTapped_.set(bit);
    }
}

bool Input::getKey(KeyCode code) const {
    return pollable(code) && current_.held.test(static_cast<int>(code));
}

bool Input::getKeyDown(KeyCode code) const {
    return pollable(code) && down_.test(static_cast<int>(code));
}

bool Input::getKeyUp(KeyCode code) const {
    return pollable(code) && up_.test(static_cast<int>(code));
}

bool Input::getMouseButton(int button) const {
    return getKey(mouseButtonCode(button));
}
bool Input::getMouseButtonDown(int button) const {
    return getKeyDown(mouseButtonCode(button));
}
bool Input::getMouseButtonUp(int button) const {
    return getKeyUp(mouseButtonCode(button));
}

bool Input::anyKeyDown() const {
    std::bitset<kKeyCodeCount> down = down_;
    down.reset(static_cast<int>(KeyCode::None));
    return down.any();
}

bool Input::deviceAxis(std::string_view name, bool smoothed, float& value) const {
    if (name == "Horizontal" || name == "Vertical") {
        const bool isHorizontal = name == "Horizontal";
        const KeyAxis& keys = isHorizontal ? horizontal_ : vertical_;
        const float pad = isHorizontal ? current_.gamepadHorizontal : current_.gamepadVertical;
        // The stronger of keys and gamepad wins, they are not added: keys at 0.4 and pad at -0.7
        // give -0.7. On a tie the keys win.
        value = std::clamp(largerMagnitude(smoothed ? keys.value : keys.raw, pad), -1.0f, 1.0f);
        return true;
    }
    if (name == "Mouse X") {
        value = current_.mouseDelta.x * kMouseAxisScale;
        return true;
    }
    if (name == "Mouse Y") {
        value = current_.mouseDelta.y * kMouseAxisScale;
        return true;
    }
    if (name == "Mouse ScrollWheel") {
        value = current_.scrollDelta * kMouseAxisScale;
        return true;
    }
    return false;
}

float Input::axis(std::string_view name, bool smoothed) const {
    float value = 0.0f;
    const bool known = deviceAxis(name, smoothed, value);
    // A virtual axis can strengthen a device axis but not silence it, as a virtual 0 loses to any
    // deflection. The result is not clamped.
    if (const int index = findVirtual(name); index >= 0) {
        return largerMagnitude(value, virtualAxes_[index].value);
    }
    // Remembers the name, so a query repeated each frame warns only once.
    if (!known && !reportedUnknownAxes_.contains(name)) {
        reportedUnknownAxes_.emplace(name);
        logWarning("Input axis not set up: " + std::string(name));
    }
    return value;
}

float Input::getAxis(std::string_view name) const {
    return axis(name, true);
}
float Input::getAxisRaw(std::string_view name) const {
    return axis(name, false);
}

int Input::findVirtual(std::string_view name) const {
    for (int i = 0; i < virtualAxisCount_; ++i) {
        if (virtualAxes_[i].nameView() == name) {
            return i;
        }
    }
    return -1;
}

void Input::setVirtualAxis(std::string_view name, float value) {
    if (const int index = findVirtual(name); index >= 0) {
        virtualAxes_[index].value = value;
        return;
    }
    if (name.size() > kMaxAxisNameLength) {
        logWarning("Virtual axis name too long: " + std::string(name));
        return;
    }
    if (virtualAxisCount_ == kMaxVirtualAxes) {
        logWarning("Too many virtual axes, ignored: " + std::string(name));
        return;
    }
    VirtualAxis& entry = virtualAxes_[virtualAxisCount_++];
    // No terminator is written, so the length must be stored with the characters.
    std::copy(name.begin(), name.end(), entry.name.begin());
    entry.length = name.size();
    entry.value = value;
}

void Input::clearVirtualAxis(std::string_view name) {
    if (const int index = findVirtual(name); index >= 0) {
        // The last entry fills the gap, so the order changes: clearing index 0 of three moves
        // index 2 there and leaves two.
        virtualAxes_[index] = virtualAxes_[virtualAxisCount_ - 1];
        virtualAxes_[--virtualAxisCount_] = VirtualAxis{};
    }
}

} // namespace eng
