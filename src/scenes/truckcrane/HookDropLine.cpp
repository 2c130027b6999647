/*
 * Shows a line and a ring under the hook while the crane works and hides both otherwise; nothing
 * happens until all four references are set.
 */
#include "scenes/truckcrane/HookDropLine.h"

#include "crane/CraneController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/LineRenderer.h"

namespace scenes {

void HookDropLine::onAfterFrame() {
    if (!crane || !hook || !line || !ring) {
        return;
    }
    const bool working = crane->onOffCrane_Bool && !crane->onHook_Bool;
    line->setEnabled(working);
    // Switched only on a change, so setActive isn't called again every frame.
    if (ring->activeSelf() != working) {
        ring->setActive(working);
    }
    if (!working) {
        return;
    }
    const eng::Vec3 top = hook->position();
    const eng::Vec3 ground(top.x, kGroundHeight, top.z);
    line->setPosition(0, top);
    line->setPosition(1, ground);
    ring->node().setPosition(ground + eng::Vec3(0.f, kRingLift, 0.f));
}

} // namespace scenes
