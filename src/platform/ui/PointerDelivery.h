#pragma once

#include "platform/core/PointerEvent.h"
#include "platform/ui/PointerPhase.h"

namespace eng {

class GameObject;

// Delivers one pointer event to the widget object `target`: calls the phase's handler
// (onPointerDown, onPointerUp, onBeginDrag, onDrag, onEndDrag, onPointerClick) of each of its
// components that is active and enabled at its turn, in component order. Components added by
// a handler wait for the next event. Main thread only.
void deliverPointer(GameObject& target, PointerPhase phase, const PointerEvent& event);

} // namespace eng
