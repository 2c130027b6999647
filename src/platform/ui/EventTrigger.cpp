/*
 * Keeps one listener list per pointer phase; each pointer handler invokes the list of its own
 * phase.
 */
#include "platform/ui/EventTrigger.h"

#include <cstddef>

namespace eng {

Event<const PointerEvent&>& EventTrigger::listeners(PointerPhase phase) {
    // The enum value is the array index, Down 0 to Click 5, so a new phase also needs a larger
    // kPhaseCount.
    return events_[static_cast<std::size_t>(phase)];
}

const Event<const PointerEvent&>& EventTrigger::listeners(PointerPhase phase) const {
    return events_[static_cast<std::size_t>(phase)];
}

void EventTrigger::addListener(PointerPhase phase, Listener listener) {
    listeners(phase).addListener(std::move(listener));
}

void EventTrigger::removeListeners(PointerPhase phase) {
    // Called by a listener of the same phase, this skips the listeners still to run and drops
    // those added during the invocation.
    listeners(phase).removeAllListeners();
}

int EventTrigger::listenerCount(PointerPhase phase) const {
    // Inside an invocation, listeners just added already count and cleared ones no longer do.
    return listeners(phase).listenerCount();
}

void EventTrigger::onPointerDown(const PointerEvent& event) {
    listeners(PointerPhase::Down).invoke(event);
}

void EventTrigger::onPointerUp(const PointerEvent& event) {
    listeners(PointerPhase::Up).invoke(event);
}

void EventTrigger::onBeginDrag(const PointerEvent& event) {
    listeners(PointerPhase::BeginDrag).invoke(event);
}

void EventTrigger::onDrag(const PointerEvent& event) {
    listeners(PointerPhase::Drag).invoke(event);
}

void EventTrigger::onEndDrag(const PointerEvent& event) {
    listeners(PointerPhase::EndDrag).invoke(event);
}

void EventTrigger::onPointerClick(const PointerEvent& event) {
    listeners(PointerPhase::Click).invoke(event);
}

} // namespace eng
