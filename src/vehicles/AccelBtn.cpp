/*
 * Pointer events only flip a flag; onFrame() turns it into a throttle call on every frame while it
 * is set.
 */
#include "vehicles/AccelBtn.h"

#include "platform/log/Log.h"
#include "vehicles/NewCarController.h"

#include <charconv>

namespace game {

void AccelBtn::onPointerDown(const eng::PointerEvent& /*event*/) {
    accel = true;
    if (NewCarController::Instance) {
        char text[32];
        const auto result =
            std::to_chars(text, text + sizeof text, NewCarController::Instance->AccelInput);
        // to_chars() writes no terminating zero, so the length comes from the end pointer it
        // returns.
        eng::logLine(std::string_view(text, static_cast<std::size_t>(result.ptr - text)));
    }
    eng::logLine("GasDown");
}

void AccelBtn::onPointerUp(const eng::PointerEvent& /*event*/) {
    accel = false;
    eng::logLine("GasUp");
}

void AccelBtn::onFrame() {
    if (accel && NewCarController::Instance) {
        NewCarController::Instance->Move(0.f, 1.f, 0.f, 0.f);
    }
}

} // namespace game
