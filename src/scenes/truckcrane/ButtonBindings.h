#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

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

} // namespace scenes
