/*
 * Flips a two-state switch, storing the new state before listeners run so that isOn() already
 * agrees.
 */
#include "platform/ui/Toggle.h"

namespace eng {

void Toggle::setIsOn(bool on) {
    if (on == isOn_) {
        return;
    }
    isOn_ = on;
    onValueChanged.invoke(on);
}

void Toggle::onPointerClick(const PointerEvent& /*event*/) {
    if (interactable) {
        setIsOn(!isOn_);
    }
}

} // namespace eng
