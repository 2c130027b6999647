#pragma once

#include "platform/input/CursorLockMode.h"
#include "platform/input/InputSnapshot.h"

#include <array>
#include <set>
#include <string>
#include <string_view>

namespace eng {

class InputSource;

// Per-frame key, button and axis state that game code polls. Main thread only. The frame loop
// calls beginFrame once per frame before any game code runs; every poll then answers for that
// frame, also from inside physics steps run in the same frame.
//
// Axes:
//   "Horizontal"  keys LeftArrow/A (-1) and RightArrow/D (+1), plus the gamepad's horizontal
//   "Vertical"    keys DownArrow/S (-1) and UpArrow/W (+1), plus the gamepad's vertical
//                 The key part moves towards its target at 3 per second while a key of the axis
//                 is held, back towards 0 at 3 per second when none is, and snaps to 0 first
//                 when the target has the opposite sign. The source with the larger magnitude
//                 wins; the result lies in [-1, 1].
//   "Mouse X", "Mouse Y"  pointer motion this frame in pixels x 0.1
//   "Mouse ScrollWheel"   wheel ticks this frame x 0.1
// A virtual axis (on-screen controls) wins over the other sources of the same name when its
// magnitude is larger, and may also define axes of other names.
class Input {
  public:
    // Number of virtual axes that can be set at the same time.
    static constexpr int kMaxVirtualAxes = 16;
    // Longest virtual axis name, in characters.
    static constexpr std::size_t kMaxAxisNameLength = 31;

    // Reads the coming frame from `source` (null: nothing held, no motion) and advances the
    // axis smoothing by `unscaledDeltaTime` seconds. Allocates nothing.
    void beginFrame(InputSource* source, float unscaledDeltaTime);

    // Held this frame / went down this frame / went up this frame. KeyCode::None and codes
    // outside [0, kKeyCodeCount) never report.
    bool getKey(KeyCode code) const;
    bool getKeyDown(KeyCode code) const;
    bool getKeyUp(KeyCode code) const;
    // Mouse buttons 0..6 (Mouse0..Mouse6); other numbers never report.
    bool getMouseButton(int button) const;
    bool getMouseButtonDown(int button) const;
    bool getMouseButtonUp(int button) const;
    // Whether any key or button went down this frame.
    bool anyKeyDown() const;

    // Smoothed axis value. An unknown name gives 0 and logs "Input axis not set up: <name>"
    // the first time that name is asked.
    float getAxis(std::string_view name) const;
    // As getAxis, without the key smoothing: -1, 0 or 1 from keys.
    float getAxisRaw(std::string_view name) const;

    // Sets the on-screen value of an axis until cleared. A name longer than
    // kMaxAxisNameLength, or a new name when kMaxVirtualAxes are set, is logged and ignored.
    void setVirtualAxis(std::string_view name, float value);
    void clearVirtualAxis(std::string_view name);

    // On-screen controls that stand for a key: while set, `code` reads as held, as if the
    // device held it. A key set and cleared again before the next frame still reads as held
    // for that one frame, so a tap shorter than a frame is seen. None and out-of-range codes
    // are ignored.
    void setVirtualKey(KeyCode code, bool held);

    // Pointer position in pixels (origin bottom-left) and its motion this frame.
    Vec2 mousePosition() const { return current_.mousePosition; }
    Vec2 mouseDelta() const { return current_.mouseDelta; }

    // Cursor state the app applies to its window; Input only stores it.
    CursorLockMode cursorLock() const { return cursorLock_; }
    void setCursorLock(CursorLockMode mode) { cursorLock_ = mode; }
    bool cursorVisible() const { return cursorVisible_; }
    void setCursorVisible(bool visible) { cursorVisible_ = visible; }

    // Key smoothing rates of the driving axes, in units per second.
    static constexpr float kSensitivity = 3.0f;
    static constexpr float kGravity = 3.0f;
    // Scale from pixels (or wheel ticks) to the mouse axes.
    static constexpr float kMouseAxisScale = 0.1f;

  private:
    struct KeyAxis {
        float value = 0.0f; // smoothed
        float raw = 0.0f; // -1, 0 or 1
    };
    struct VirtualAxis {
        std::array<char, kMaxAxisNameLength> name{};
        std::size_t length = 0;
        float value = 0.0f;
        std::string_view nameView() const { return {name.data(), length}; }
    };

    // Value of `name` from the devices, without virtual axes; false when not a device axis.
    bool deviceAxis(std::string_view name, bool smoothed, float& value) const;
    float axis(std::string_view name, bool smoothed) const;
    // Index of the virtual axis called `name`, or -1.
    int findVirtual(std::string_view name) const;
    // A real key code: not None and below kKeyCodeCount.
    static bool pollable(KeyCode code);
    static void advance(KeyAxis& axis, bool negative, bool positive, float dt);

    InputSnapshot current_;
    std::bitset<kKeyCodeCount> down_;
    std::bitset<kKeyCodeCount> up_;
    std::bitset<kKeyCodeCount> virtualHeld_;
    std::bitset<kKeyCodeCount> virtualTapped_; // set since the last frame
    KeyAxis horizontal_;
    KeyAxis vertical_;
    std::array<VirtualAxis, kMaxVirtualAxes> virtualAxes_{};
    int virtualAxisCount_ = 0;
    CursorLockMode cursorLock_ = CursorLockMode::None;
    bool cursorVisible_ = true;
    // Unknown axis names already logged; grows only on that error path.
    mutable std::set<std::string, std::less<>> reportedUnknownAxes_;
};

} // namespace eng
