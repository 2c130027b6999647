#pragma once

#include <cstdint>
#include <type_traits>

namespace eng {

class Component;

// Which per-frame handlers a component class defines. The player loop keeps one list per
// handler, so a frame calls only the components that have something to do.
enum Hook : std::uint8_t {
    kHookFrame = 1 << 0,
    kHookPhysicsStep = 1 << 1,
    kHookAfterFrame = 1 << 2,
};

// True when T itself declares the handler (its member pointer type then names T, not
// Component). Game classes derive from Component directly, so this is exact for them.
template <class T> constexpr std::uint8_t hooksOf() {
    std::uint8_t hooks = 0;
    if constexpr (!std::is_same_v<decltype(&T::onFrame), void (Component::*)()>) {
        hooks |= kHookFrame;
    }
    if constexpr (!std::is_same_v<decltype(&T::onPhysicsStep), void (Component::*)()>) {
        hooks |= kHookPhysicsStep;
    }
    if constexpr (!std::is_same_v<decltype(&T::onAfterFrame), void (Component::*)()>) {
        hooks |= kHookAfterFrame;
    }
    return hooks;
}

} // namespace eng
