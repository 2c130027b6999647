/*
 * Sets up a second camera with free-flight control, and a separate object whose component holds
 * pointers to both and to the components it pauses. Camera and flight start disabled, so the
 * level's own camera shows first.
 */
#include "scenes/SpectatorRig.h"

#include "cameras/FreeflightCamera.h"
#include "cameras/SpectatorView.h"
#include "platform/ui/Camera.h"

namespace scenes {

namespace {
constexpr int kSpectatorDepth = 10; // above every level camera
} // namespace

game::SpectatorView& addSpectatorView(eng::Engine& engine,
                                      std::initializer_list<eng::Component*> pausedWhileFlying) {
    eng::GameObject& eye = engine.createObject("SpectatorCamera");
    auto& camera = eye.addComponent<eng::Camera>();
    camera.depth = kSpectatorDepth;
    camera.farClip = 800.f;
    camera.setEnabled(false);
    auto& flight = eye.addComponent<game::FreeflightCamera>();
    flight.setEnabled(false);

    auto& view = engine.createObject("SpectatorView").addComponent<game::SpectatorView>();
    view.spectatorCamera = &camera;
    view.flight = &flight;
    // The initializer list lives only for the call, so its pointers are copied into the view's own
    // container.
    for (eng::Component* component : pausedWhileFlying) {
        view.pausedWhileFlying.emplace_back(component);
    }
    return view;
}

} // namespace scenes
