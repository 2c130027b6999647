/*
 * Works out which keys stand for the button, writes them in brackets after the action words, and
 * passes the shortcut on to the button. Each frame the keys are compared with those last labelled,
 * so a changed binding rebuilds the label. A key shown from a binding is display only here; only
 * the shortcut drives the button.
 */
#include "scenes/hud/KeyButton.h"

#include "keys/KeyController.h"
#include "platform/input/Input.h"
#include "platform/input/KeyNames.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace scenes {

std::array<eng::KeyCode, 2> KeyButton::shownKeys() const {
    std::array<eng::KeyCode, 2> keys{shortcut != eng::KeyCode::None ? shortcut : shown,
                                     eng::KeyCode::None};
    // A set binding replaces the key in its slot, so the first one takes precedence over shortcut
    // and shown.
    if (const game::KeyController* record = this->keys.get()) {
        for (std::size_t i = 0; i < bindings.size(); ++i) {
            if (bindings[i] != nullptr) {
                keys[i] = record->*bindings[i];
            }
        }
    }
    return keys;
}

void KeyButton::appendKeyText(std::string& out) const {
    const std::size_t start = out.size();
    for (const eng::KeyCode key : shownKeys()) {
        if (key == eng::KeyCode::None) {
            continue;
        }
        // The comparison is with the starting length because out may already hold the action
        // words, which must not be followed by a plus sign.
        if (out.size() != start) {
            out += " + ";
        }
        out += eng::displayKeyName(key);
    }
}

std::string KeyButton::keyText() const {
    std::string text;
    appendKeyText(text);
    return text;
}

// Composes the label in storage kept from the last time, so a label made again (the same
// words, or words it had before) takes no heap allocation.
void KeyButton::refreshLabel() {
    labelled_ = shownKeys();
    eng::Text* text = label.get();
    if (text == nullptr) {
        return;
    }
    composed_.assign(action);
    composed_ += "  [";
    const std::size_t keyStart = composed_.size();
    appendKeyText(composed_);
    // With no key to show, the opening bracket is cut off again and the action words stand alone.
    if (composed_.size() == keyStart) {
        composed_.resize(action.size());
    } else {
        composed_ += ']';
    }
    if (text->text != composed_) {
        text->text.assign(composed_);
    }
}

void KeyButton::onFrame() {
    if (shownKeys() != labelled_) {
        refreshLabel();
    }
    eng::Button* target = button.get();
    if (target == nullptr || shortcut == eng::KeyCode::None) {
        return;
    }
    // The click fires as the key goes down, while the release waits for the key to come up.
    if (input().getKeyDown(shortcut)) {
        target->press();
        target->click();
    } else if (input().getKeyUp(shortcut)) {
        target->release();
    }
}

} // namespace scenes
