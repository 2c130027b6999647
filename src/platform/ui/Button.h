#pragma once

#include "platform/core/Component.h"
#include "platform/ui/SceneHook.h"

namespace eng {

// A push button. A click fires onClick; holding it fires onPress when it goes down and
// onRelease when it comes up, for hold-button pairs (a flag set while held). Pointer events
// delivered to its object drive it (down: press, up: release, click: click), so the app only
// delivers them; the app calls release() itself when the pointer leaves the button while held.
// A non-interactable button neither clicks nor presses, but still releases a hold.
class Button : public Component {
  public:
    SceneHook onClick;
    SceneHook onPress;
    SceneHook onRelease;
    bool interactable = true;

    void click();
    void press(); // fires onPress unless already held
    void release(); // fires onRelease only while held
    bool isHeld() const { return held_; }

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerClick(const PointerEvent& event) override;
    // A button that is disabled or deactivated while held is released, so no hold stays set.
    void onDisable() override;

  private:
    bool held_ = false;
};

} // namespace eng
