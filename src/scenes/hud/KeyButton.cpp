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
    if (const game::KeyController* record = this->keys.get()) {
        for (std::size_t i = 0; i < bindings.size(); ++i) {
            if (bindings[i] != nullptr) {
                keys[i] = record->*bindings[i];
            }
        }
    }
    return keys;
}

std::string KeyButton::keyText() const {
    std::string text;
    for (const eng::KeyCode key : shownKeys()) {
        if (key == eng::KeyCode::None) {
            continue;
        }
        if (!text.empty()) {
            text += " + ";
        }
        text += eng::displayKeyName(key);
    }
    return text;
}

void KeyButton::refreshLabel() {
    labelled_ = shownKeys();
    if (eng::Text* text = label.get()) {
        const std::string key = keyText();
        text->text = key.empty() ? action : action + "  [" + key + "]";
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
    if (input().getKeyDown(shortcut)) {
        target->press();
        target->click();
    } else if (input().getKeyUp(shortcut)) {
        target->release();
    }
}

} // namespace scenes
