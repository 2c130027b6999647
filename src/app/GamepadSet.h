#pragma once

#include "platform/input/InputSnapshot.h"

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <array>

namespace app {

// The game controllers plugged in, opened and closed as SDL reports them (hot-plug). The
// left stick of any pad gives the gamepad axes (the stronger one wins, with a dead zone; up
// and right are positive), and each pad's buttons are JoystickButton key codes: A 0, B 1, X 2,
// Y 3, left shoulder 4, right shoulder 5, back 6, start 7, guide 8, left stick 9, right stick
// 10, d-pad up 11, down 12, left 13, right 14, left trigger 15, right trigger 16 (pressed past
// half way). Needs SDL's game controller subsystem. Main thread only.
class GamepadSet {
  public:
    static constexpr int kMaxPads = 4;
    static constexpr float kDeadZone = 0.15f;

    GamepadSet() = default;
    GamepadSet(const GamepadSet&) = delete;
    GamepadSet& operator=(const GamepadSet&) = delete;
    ~GamepadSet();

    // Opens the pads present now.
    void openAll();
    // Controller added and removed events; others are ignored.
    void handleEvent(const SDL_Event& event);
    void read(eng::InputSnapshot& snapshot) const;
    int count() const;

  private:
    void open(int deviceIndex);

    std::array<SDL_GameController*, kMaxPads> pads_{};
};

} // namespace app
