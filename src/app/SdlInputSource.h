#pragma once

#include "app/GamepadSet.h"
#include "platform/input/InputSource.h"

#include <SDL_events.h>

#include <bitset>

namespace app {

// The window's devices as an engine input source. The app feeds it every SDL event of the
// frame (handleEvent), then the engine reads the frame's state: keys by scancode (see
// SdlKeyTable), mouse buttons, the pointer position (window pixels, origin bottom left),
// the motion and wheel ticks summed over the frame, and the gamepads. A key pressed and
// released between two reads still reads as held for one frame. While suspended (a pause
// overlay is open) it reports nothing held and no motion. Main thread only; no allocation.
class SdlInputSource : public eng::InputSource {
  public:
    void handleEvent(const SDL_Event& event);
    void read(eng::InputSnapshot& snapshot) override;

    void setWindowHeight(int pixels) { windowHeight_ = pixels; }
    void setSuspended(bool suspended) { suspended_ = suspended; }
    // Pointer motion reaches the game only while reported (an orbit camera turns only while
    // its button is held); `sensitivity` scales it, `invertY` flips its vertical part.
    void setMotionReported(bool reported) { motionReported_ = reported; }
    void setMouseLook(float sensitivity, bool invertY) {
        sensitivity_ = sensitivity;
        invertY_ = invertY;
    }
    // Drops every held key and button (the window lost the keyboard).
    void releaseAll();
    GamepadSet& gamepads() { return gamepads_; }

  private:
    void setKey(eng::KeyCode code, bool down);

    std::bitset<eng::kKeyCodeCount> held_;
    std::bitset<eng::kKeyCodeCount> pressedSinceRead_;
    eng::Vec2 position_{0.f};
    eng::Vec2 motion_{0.f};
    float scroll_ = 0.f;
    int windowHeight_ = 720;
    bool suspended_ = false;
    bool motionReported_ = true;
    float sensitivity_ = 1.f;
    bool invertY_ = false;
    GamepadSet gamepads_;
};

} // namespace app
