/*
 * Packs the state of the machines into one byte of condition bits each frame, and walks the
 * entries only when that byte differs from the last one applied. The first run applies the byte
 * unconditionally, so every listed object gets a defined state before any change occurs.
 */
#include "scenes/hud/CraneHudMode.h"

#include "crane/CraneController.h"
#include "crane/ONOFFTruckCrane.h"
#include "platform/core/GameObject.h"
#include "vehicles/CarControllerCrane.h"
#include "vehicles/CarControllerTruck.h"

namespace scenes {

std::uint8_t CraneHudMode::mode() const {
    std::uint8_t now = 0;
    if (const auto* driving = truck.get(); driving != nullptr && driving->enabled()) {
        now |= TruckRuns;
    }
    if (const auto* driving = craneVehicle.get(); driving != nullptr && driving->enabled()) {
        now |= CraneVehicleRuns;
    }
    if ((now & (TruckRuns | CraneVehicleRuns)) == 0) {
        now |= NoEngine;
    }
    if (const auto* controller = crane.get(); controller != nullptr) {
        if (controller->onOffCrane_Bool) {
            now |= CraneMode;
        }
        // Only the hook key clears it, together with unlocking the keys.
        if (controller->onHook_Bool) {
            now |= CraneKeysLocked;
        }
    }
    if (const auto* onoff = engineSwitch.get(); onoff != nullptr && onoff->checkOoOffCraneTruck) {
        now |= HookStowed;
    }
    return now;
}

void CraneHudMode::onFirstRun() {
    apply(mode());
}

void CraneHudMode::onFrame() {
    const std::uint8_t now = mode();
    if (static_cast<int>(now) != applied_) {
        apply(now);
    }
}

void CraneHudMode::apply(std::uint8_t now) {
    applied_ = now;
    for (const Entry& entry : entries) {
        if (eng::GameObject* object = entry.object.get()) {
            // An entry asking for CraneMode (4) and barring CraneKeysLocked (32) shows at mode 5
            // and hides at 37. An entry with both masks zero shows in every mode.
            object->setActive((now & entry.all) == entry.all && (now & entry.none) == 0);
        }
    }
}

} // namespace scenes
