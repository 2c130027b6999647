/*
 * Writes the fork slider's value from keys and pointer release; heldByKey makes a key release
 * write zero just once, leaving pointer drags alone afterwards.
 */
#include "scenes/forklift/ForkLever.h"

#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/Slider.h"

namespace scenes {

void ForkLever::onFrame() {
    if (!lever) {
        return;
    }
    const bool raise = input().getKey(eng::KeyCode::PageUp);
    const bool lower = input().getKey(eng::KeyCode::PageDown);
    // Both keys together count as neither.
    if (raise != lower) {
        lever->setValue(raise ? 1.f : -1.f);
        heldByKey = true;
    } else if (heldByKey) {
        lever->setValue(0.f);
        heldByKey = false;
    }
}

void ForkLever::onPointerUp(const eng::PointerEvent& /*event*/) {
    if (lever) {
        lever->setValue(0.f);
    }
}

} // namespace scenes
