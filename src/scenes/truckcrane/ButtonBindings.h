#pragma once

#include "keys/KeyController.h"
#include "platform/core/Ref.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"

#include <array>

// Binds on-screen buttons to operations of the level's components. A binding holds a
// reference to its target, so a destroyed target makes the button do nothing.
namespace scenes {

template <class T> void bindClick(eng::Button& button, T& target, void (T::*operation)()) {
    button.onClick.bind([ref = eng::Ref<T>(&target), operation] {
        if (T* live = ref.get()) {
            (live->*operation)();
        }
    });
}

// A hold pair: `start` when the button goes down, `stop` when it comes up.
template <class T>
void bindHold(eng::Button& button, T& target, void (T::*start)(), void (T::*stop)()) {
    button.onPress.bind([ref = eng::Ref<T>(&target), start] {
        if (T* live = ref.get()) {
            (live->*start)();
        }
    });
    button.onRelease.bind([ref = eng::Ref<T>(&target), stop] {
        if (T* live = ref.get()) {
            (live->*stop)();
        }
    });
}

// A button that stands for keys of the key record: while it is held the record's keys for
// `bindings` read as held (two make a chord), so the button does exactly what the keys do.
template <std::size_t N>
void bindKeys(eng::Button& button, game::KeyController& keys,
              const std::array<eng::KeyCode game::KeyController::*, N>& bindings) {
    const auto set = [ref = eng::Ref<game::KeyController>(&keys), bindings,
                      input = &button.input()](bool held) {
        if (const game::KeyController* live = ref.get()) {
            for (auto binding : bindings) {
                input->setVirtualKey(live->*binding, held);
            }
        }
    };
    button.onPress.bind([set] { set(true); });
    button.onRelease.bind([set] { set(false); });
}

} // namespace scenes
