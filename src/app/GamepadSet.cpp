/*
 * Keeps up to four controllers open in fixed slots and merges their state into one input snapshot.
 * openAll and the added events both go through open, which takes the first free slot, and a
 * removed event empties the slot again. read folds each open pad into the snapshot, so a key code
 * is held when any pad holds its button.
 */
#include "app/GamepadSet.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace app {

namespace {

// The position in this table is the offset from JoystickButton0, so reordering it changes the
// controls. The entries take 0 to 14 and the triggers follow.
constexpr SDL_GameControllerButton kButtons[] = {
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_GUIDE,
    SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
    SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
};

// Scales an axis to -1..1. A raw 4915 falls in the dead zone and gives 0, while 4916 gives about
// 0.15, as the remaining range is not stretched; -32768 lands just below -1 and is clamped.
float stick(SDL_GameController* pad, SDL_GameControllerAxis axis) {
    const float value = static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / 32767.f;
    if (std::abs(value) < GamepadSet::kDeadZone) {
        return 0.f;
    }
    return std::clamp(value, -1.f, 1.f);
}

} // namespace

GamepadSet::~GamepadSet() {
    for (SDL_GameController*& pad : pads_) {
        if (pad != nullptr) {
            SDL_GameControllerClose(pad);
            pad = nullptr;
        }
    }
}

void GamepadSet::openAll() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_IsGameController(i)) {
            open(i);
        }
    }
}

void GamepadSet::open(int deviceIndex) {
    // Device indices shift as pads come and go, so a pad is recognised by its instance id. One met
    // by both openAll and an added event is opened once.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    for (SDL_GameController* pad : pads_) {
        if (pad != nullptr && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == id) {
            return; // already open
        }
    }
    for (SDL_GameController*& pad : pads_) {
        if (pad == nullptr) {
            pad = SDL_GameControllerOpen(deviceIndex);
            if (pad != nullptr) {
                const char* name = SDL_GameControllerName(pad);
                eng::logLine(std::string("gamepad connected: ") + (name ? name : "unnamed"));
            }
            // Only one slot is tried, even if opening failed; with no slot free the pad is
            // ignored.
            return;
        }
    }
}

void GamepadSet::handleEvent(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // Here which is a device index; in a removed event it is an instance id.
        open(event.cdevice.which);
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        for (SDL_GameController*& pad : pads_) {
            if (pad != nullptr &&
                SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == event.cdevice.which) {
                SDL_GameControllerClose(pad);
                pad = nullptr;
                eng::logLine("gamepad disconnected");
            }
        }
    }
}

void GamepadSet::read(eng::InputSnapshot& snapshot) const {
    const int first = static_cast<int>(eng::KeyCode::JoystickButton0);
    for (SDL_GameController* pad : pads_) {
        if (pad == nullptr) {
            continue;
        }
        const float h = stick(pad, SDL_CONTROLLER_AXIS_LEFTX);
        const float v = -stick(pad, SDL_CONTROLLER_AXIS_LEFTY); // SDL's y grows downwards
        // Only a stronger deflection replaces the value: 0.4 followed by -0.7 leaves -0.7.
        if (std::abs(h) > std::abs(snapshot.gamepadHorizontal)) {
            snapshot.gamepadHorizontal = h;
        }
        if (std::abs(v) > std::abs(snapshot.gamepadVertical)) {
            snapshot.gamepadVertical = v;
        }
        int index = 0;
        for (SDL_GameControllerButton button : kButtons) {
            if (SDL_GameControllerGetButton(pad, button) != 0) {
                snapshot.held.set(static_cast<std::size_t>(first + index));
            }
            ++index;
        }
        // Triggers rest at 0, so a raw 16384 of 32767 is the first value that counts as pressed.
        if (stick(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT) > 0.5f) {
            snapshot.held.set(static_cast<std::size_t>(first + 15));
        }
        if (stick(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > 0.5f) {
            snapshot.held.set(static_cast<std::size_t>(first + 16));
        }
    }
}

int GamepadSet::count() const {
    int count = 0;
    for (SDL_GameController* pad : pads_) {
        count += pad != nullptr ? 1 : 0;
    }
    return count;
}

} // namespace app
