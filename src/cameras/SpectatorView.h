#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/input/KeyCode.h"

#include <vector>

namespace eng {
class Camera;
}

namespace game {

class FreeflightCamera;

// A spectator view for any level: toggleKey (or toggle(), for a button) switches to a
// free-flight camera placed where the current view is, and back. While it flies, the
// components in pausedWhileFlying (the player's driving, which reads the same movement axes
// and Left Shift) are disabled; leaving re-enables exactly those it disabled.
class SpectatorView : public eng::Component {
  public:
    eng::KeyCode toggleKey = eng::KeyCode::F8;
    eng::Ref<eng::Camera> spectatorCamera; // on the free-flight camera's object, off at start
    eng::Ref<FreeflightCamera> flight; // off at start
    std::vector<eng::Ref<eng::Component>> pausedWhileFlying;

    void toggle();
    bool flying() const { return flying_; }

    void onCreate() override;
    void onFrame() override;

  private:
    void enter();
    void leave();

    bool flying_ = false;
    std::vector<eng::Ref<eng::Component>> paused_; // reserved at creation
};

} // namespace game
