/*
 * Turns pointer events into hook calls, with held_ pairing each onPress with one onRelease.
 */
#include "platform/ui/Button.h"

namespace eng {

void Button::click() {
    if (interactable) {
        onClick.fire();
    }
}

void Button::press() {
    if (!interactable || held_) {
        return;
    }
    // The flag changes before the hook fires, so a listener that calls press() again returns
    // early.
    held_ = true;
    onPress.fire();
}

void Button::release() {
    if (!held_) {
        return;
    }
    held_ = false;
    onRelease.fire();
}

void Button::onPointerDown(const PointerEvent& /*event*/) {
    press();
}

void Button::onPointerUp(const PointerEvent& /*event*/) {
    release();
}

void Button::onPointerClick(const PointerEvent& /*event*/) {
    click();
}

void Button::onDisable() {
    release();
}

} // namespace eng
