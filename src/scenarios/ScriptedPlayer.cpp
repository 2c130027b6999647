/*
 * Turns a script's wishes for a frame into key events and button calls. hold() and tap() collect
 * keys in bit sets, and apply() compares them with what was sent the frame before, so that only
 * changes reach the input source. The button methods act at once instead, through a shared lookup
 * that accepts a button only if a player could use it.
 */
#include "scenarios/ScriptedPlayer.h"

#include "platform/core/Engine.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/ui/Button.h"

namespace app {

bool ScriptedPlayer::valid(eng::KeyCode key) {
    // Code 0 and codes outside the bit set are dropped silently, which keeps set() from throwing;
    // the loops in apply() start at 1 to match.
    const int code = static_cast<int>(key);
    return code > 0 && code < eng::kKeyCodeCount;
}

void ScriptedPlayer::hold(eng::KeyCode key) {
    if (valid(key)) {
        wanted_.set(static_cast<std::size_t>(key));
    }
}

void ScriptedPlayer::tap(eng::KeyCode key) {
    if (valid(key)) {
        tapped_.set(static_cast<std::size_t>(key));
    }
}

void ScriptedPlayer::apply(eng::ScriptedInputSource& input) {
    for (std::size_t code = 1; code < held_.size(); ++code) {
        if (wanted_[code] && !held_[code]) {
            input.press(static_cast<eng::KeyCode>(code));
        } else if (!wanted_[code] && held_[code]) {
            input.release(static_cast<eng::KeyCode>(code));
        }
    }
    // Updated before the taps are worked out, so a tap of a key held this frame waits until the
    // key is let go.
    held_ = wanted_;
    wanted_.reset();
    // A tap right after a tap of the same key is kept for the frame after.
    const std::bitset<eng::kKeyCodeCount> due = tapped_ & ~tappedBefore_ & ~held_;
    for (std::size_t code = 1; code < due.size(); ++code) {
        if (due[code]) {
            input.tap(static_cast<eng::KeyCode>(code));
        }
    }
    tappedBefore_ = due;
    // Clears only the taps just sent. For a key tapped on frames 1 and 2, frame 1 sends it, frame
    // 2 holds it back and frame 3 sends the second tap.
    tapped_ &= ~due;
}

eng::GameObject* ScriptedPlayer::see(const eng::Engine& engine, std::string_view name) {
    return engine.find(name);
}

namespace {
eng::Button* onScreen(eng::Engine& engine, std::string_view buttonName) {
    eng::GameObject* object = ScriptedPlayer::see(engine, buttonName);
    eng::Button* button = object != nullptr ? object->getComponent<eng::Button>() : nullptr;
    if (button == nullptr || !button->isActiveAndEnabled() || !button->interactable) {
        return nullptr;
    }
    return button;
}
} // namespace

bool ScriptedPlayer::click(eng::Engine& engine, std::string_view buttonName) {
    eng::Button* button = onScreen(engine, buttonName);
    if (button != nullptr) {
        button->click();
    }
    return button != nullptr;
}

bool ScriptedPlayer::pressButton(eng::Engine& engine, std::string_view buttonName) {
    eng::Button* button = onScreen(engine, buttonName);
    if (button != nullptr) {
        button->press();
    }
    return button != nullptr;
}

bool ScriptedPlayer::releaseButton(eng::Engine& engine, std::string_view buttonName) {
    eng::Button* button = onScreen(engine, buttonName);
    if (button != nullptr) {
        button->release();
    }
    return button != nullptr;
}

} // namespace app
