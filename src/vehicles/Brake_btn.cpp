/*
 * Pointer events set and clear a flag, and onFrame() repeats the brake call while it is set and a
 * controller exists.
 */
#include "vehicles/Brake_btn.h"

#include "platform/log/Log.h"
#include "vehicles/NewCarController.h"

namespace game {

void Brake_btn::onPointerDown(const eng::PointerEvent& /*event*/) {
    brake = true;
    eng::logLine("brake");
}

void Brake_btn::onPointerUp(const eng::PointerEvent& /*event*/) {
    brake = false;
}

void Brake_btn::onFrame() {
    if (brake && NewCarController::Instance) {
        NewCarController::Instance->Move(0.f, 0.f, -1.f, 0.f);
    }
}

} // namespace game
