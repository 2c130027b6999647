/*
 * Gathers SDL events into key bits and motion sums between two reads, then hands them to the
 * engine as one snapshot. handleEvent only accumulates; read copies the state out and clears what
 * belongs to a single frame, so it should run once per frame after the events.
 */
#include "app/SdlInputSource.h"

#include "app/SdlKeyTable.h"

namespace app {

void SdlInputSource::setKey(eng::KeyCode code, bool down) {
    const int index = static_cast<int>(code);
    // std::bitset::set throws for an index out of range, so such codes stop here.
    if (index <= 0 || index >= eng::kKeyCodeCount) {
        return;
    }
    held_.set(static_cast<std::size_t>(index), down);
    if (down) {
        pressedSinceRead_.set(static_cast<std::size_t>(index));
    }
}

void SdlInputSource::handleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Ignoring repeats keeps a key that is still down after releaseAll from coming back as
        // held.
        if (event.key.repeat == 0) {
            setKey(keyCodeForScancode(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        setKey(keyCodeForMouseButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_MOUSEMOTION:
        // SDL counts y downwards: at height 720, y = 100 becomes 620.
        position_ = {static_cast<float>(event.motion.x),
                     static_cast<float>(windowHeight_ - event.motion.y)};
        motion_ += eng::Vec2(static_cast<float>(event.motion.xrel),
                             -static_cast<float>(event.motion.yrel));
        break;
    case SDL_MOUSEWHEEL:
        scroll_ += static_cast<float>(
            event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            releaseAll();
        }
        break;
    default:
        gamepads_.handleEvent(event);
        break;
    }
}

void SdlInputSource::releaseAll() {
    held_.reset();
    pressedSinceRead_.reset();
}

void SdlInputSource::read(eng::InputSnapshot& snapshot) {
    snapshot.mousePosition = position_;
    if (!suspended_) {
        snapshot.held = held_ | pressedSinceRead_;
        if (motionReported_) {
            snapshot.mouseDelta =
                motion_ * eng::Vec2(sensitivity_, invertY_ ? -sensitivity_ : sensitivity_);
        }
        snapshot.scrollDelta = scroll_;
        gamepads_.read(snapshot);
    }
    // Cleared even while suspended, so input from a pause does not burst out when play resumes.
    pressedSinceRead_.reset();
    motion_ = eng::Vec2(0.f);
    scroll_ = 0.f;
}

} // namespace app
