/*
 * Swaps between the player's view and a flying camera. onFrame polls the key, toggle picks enter
 * or leave from flying_, and the two mirror each other: enter fills paused_ with what it switched
 * off, and leave works through that list and empties it.
 */
#include "cameras/SpectatorView.h"

#include "cameras/FreeflightCamera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Node.h"
#include "platform/input/Input.h"
#include "platform/math/Rotation.h"
#include "platform/ui/Camera.h"

namespace game {

void SpectatorView::onCreate() {
    paused_.reserve(pausedWhileFlying.size());
}

void SpectatorView::onFrame() {
    if (input().getKeyDown(toggleKey)) {
        toggle();
    }
}

void SpectatorView::toggle() {
    if (!spectatorCamera || !flight) {
        return; // scene error: nothing to fly
    }
    if (flying_) {
        leave();
    } else {
        enter();
    }
}

void SpectatorView::enter() {
    // Start where the player's view is, level (the flight camera's pitch starts at 0).
    if (const eng::Camera* view = eng::Camera::current(engine())) {
        // Only the yaw is kept: a view with pitch 30 and yaw 90 starts the flight at (0, 90, 0).
        const eng::Node& from = view->node();
        flight->node().setPositionAndRotation(
            from.position(), eng::fromEuler(eng::Vec3(0.f, from.eulerAngles().y, 0.f)));
    }
    paused_.clear();
    for (const eng::Ref<eng::Component>& component : pausedWhileFlying) {
        // A component that is already disabled is not recorded, so leave cannot switch on
        // something that was off before the flight.
        if (eng::Component* live = component.get(); live != nullptr && live->enabled()) {
            live->setEnabled(false);
            paused_.push_back(component);
        }
    }
    spectatorCamera->setEnabled(true);
    flight->setEnabled(true);
    flying_ = true;
}

void SpectatorView::leave() {
    spectatorCamera->setEnabled(false);
    flight->setEnabled(false);
    for (const eng::Ref<eng::Component>& component : paused_) {
        if (eng::Component* live = component.get()) {
            live->setEnabled(true);
        }
    }
    paused_.clear();
    flying_ = false;
}

} // namespace game
