/*
 * Keeps the attach and release buttons beside a crate on screen after each frame, and shows the
 * release button only while cargoCapture_Bool is false.
 */
#include "scenes/hud/CargoButtonFollower.h"

#include "crane/Props.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasProjection.h"

#include <algorithm>

namespace scenes {

void CargoButtonFollower::onAfterFrame() {
    const game::Props* crate = props.get();
    if (crate == nullptr) {
        return;
    }
    if (eng::GameObject* button = release.get()) {
        const bool attached = !crate->cargoCapture_Bool;
        if (button->activeSelf() != attached) {
            button->setActive(attached);
        }
    }
    // Stays in use when there is no current camera or the projection gives no point.
    eng::Vec2 at = fallback;
    const eng::Screen& screen = engine().screen();
    if (const eng::Camera* camera = eng::Camera::current(engine())) {
        const auto seen = eng::projectToCanvas(
            *camera, crate->node().position(),
            {static_cast<float>(screen.width), static_cast<float>(screen.height)});
        if (seen) {
            // The clamp keeps the buttons' position at least margin inside the canvas edges, even
            // when the crate is out of view to one side.
            at = glm::clamp(*seen + offset, margin, eng::kCanvasSize - margin);
        }
    }
    for (eng::GameObject* button : {attach.get(), release.get()}) {
        if (button != nullptr) {
            button->node().setPosition(eng::Vec3(at, 0.f));
        }
    }
}

} // namespace scenes
