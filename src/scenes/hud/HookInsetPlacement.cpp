/*
 * Tests the inset's current viewport against the watched points and, only when one falls inside,
 * tries the listed places in order. The first place that is clear is written to the camera, and
 * the button follows it. Leaving a clear viewport alone keeps the inset from jumping back to an
 * earlier place.
 */
#include "scenes/hud/HookInsetPlacement.h"

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasProjection.h"
#include "platform/ui/RectNode.h"

namespace scenes {

bool HookInsetPlacement::covers(eng::Vec4 place) const {
    const eng::Camera* view = eng::Camera::current(engine());
    if (view == nullptr) {
        return false;
    }
    // On a canvas 1000 pixels wide, a place at x 0.7 with width 0.25 and margin 16 covers 684 to
    // 966.
    const eng::Vec2 low = eng::Vec2(place.x, place.y) * eng::kCanvasSize - eng::Vec2(margin);
    const eng::Vec2 high =
        eng::Vec2(place.x + place.z, place.y + place.w) * eng::kCanvasSize + eng::Vec2(margin);
    for (const auto& ref : watched) {
        const eng::Node* point = ref.get();
        if (point == nullptr) {
            continue;
        }
        for (float below : {0.f, reachBelow}) {
            const auto seen = eng::projectToCanvas(
                *view, point->position() - eng::Vec3(0.f, below, 0.f), eng::kCanvasSize);
            // A point with no canvas projection cannot be covered.
            if (seen && seen->x > low.x && seen->x < high.x && seen->y > low.y &&
                seen->y < high.y) {
                return true;
            }
        }
    }
    return false;
}

void HookInsetPlacement::onAfterFrame() {
    eng::Camera* camera = inset.get();
    if (camera == nullptr || !camera->isActiveAndEnabled() || !covers(camera->viewportRect)) {
        return;
    }
    for (const eng::Vec4& place : places) {
        if (place == camera->viewportRect || covers(place)) {
            continue;
        }
        camera->viewportRect = place;
        if (eng::RectNode* rect = button.get()) {
            // The button is centred across the place and sits buttonGap above its top edge.
            rect->setAnchoredPosition(
                eng::Vec2((place.x + 0.5f * place.z) * eng::kCanvasSize.x,
                          (place.y + place.w) * eng::kCanvasSize.y + buttonGap));
        }
        return;
    }
}

} // namespace scenes
