#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class CraneController;

// On the crane's hook object: applies the crane's rope length to the hook's configurable joint
// and keeps a slight upward constant force on the released hook. The joint and the constant
// force exist only while the hook is released; while it is stowed both operations leave the
// hook alone. Main thread only.
class HookCrane : public eng::Component {
  public:
    eng::Ref<CraneController> craneControllerScript; // the crane whose limitHook is applied

    // The joint's linear limit = craneControllerScript's limitHook (bounciness and contact
    // distance 0), then Imp.
    void UpDownHook();
    // The hook's constant force = (0, 0.01, 0) N in world axes.
    void Imp();

    static constexpr float kUpwardForce = 0.01f;
};

} // namespace game
