/*
 * Maps a pointer phase to the matching component handler and calls it on the components of one
 * object. It keeps no state between calls, so the order of the phases is up to the caller.
 */
#include "platform/ui/PointerDelivery.h"

#include "platform/core/GameObject.h"

#include <cstddef>

namespace eng {

namespace {

void callHandler(Component& component, PointerPhase phase, const PointerEvent& event) {
    // There is no default case: a phase added to the enum reaches no handler until it gets a case
    // here.
    switch (phase) {
    case PointerPhase::Down:
        component.onPointerDown(event);
        break;
    case PointerPhase::Up:
        component.onPointerUp(event);
        break;
    case PointerPhase::BeginDrag:
        component.onBeginDrag(event);
        break;
    case PointerPhase::Drag:
        component.onDrag(event);
        break;
    case PointerPhase::EndDrag:
        component.onEndDrag(event);
        break;
    case PointerPhase::Click:
        component.onPointerClick(event);
        break;
    }
}

} // namespace

void deliverPointer(GameObject& target, PointerPhase phase, const PointerEvent& event) {
    // Indexed, re-reading the list: a handler may add components to the object.
    const std::size_t count = target.components().size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& component = *target.components()[i];
        // Tested at each turn, so a component that an earlier handler disabled misses this event.
        if (component.isActiveAndEnabled()) {
            callHandler(component, phase, event);
        }
    }
}

} // namespace eng
