#include "app/KeyLayoutInput.h"

#include "platform/core/Engine.h"

#include <utility>

namespace app {

KeyLayoutInput::KeyLayoutInput(eng::Engine& engine, eng::InputSource& device, KeyRemap layout)
    : engine_(engine), device_(device), layout_(std::move(layout)) {}

void KeyLayoutInput::read(eng::InputSnapshot& snapshot) {
    const int index = engine_.scenes().activeIndex();
    // A new scene, or the record we laid the layout on is gone (the scene was loaded again).
    const bool recordGone = holdsRecord_ && keys_.get() == nullptr;
    if (index != sceneIndex_ || recordGone) {
        sceneIndex_ = index;
        keys_ = engine_.findObjectOfType<game::KeyController>();
        holdsRecord_ = keys_.get() != nullptr;
        if (holdsRecord_) {
            layout_.applyTo(*keys_);
        }
    }
    device_.read(snapshot);
}

bool KeyLayoutInput::rebind(const KeyBinding& binding, eng::KeyCode key) {
    layout_.set(binding, key);
    if (game::KeyController* record = keys_.get()) {
        record->*(binding.field) = key;
    }
    return keyFile_.empty() || layout_.save(keyFile_);
}

} // namespace app
