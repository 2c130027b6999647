#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace eng {
class LineRenderer;
class Node;
} // namespace eng

namespace game {
class CraneController;
}

namespace scenes {

// A depth cue for the crane operator: while the crane works (crane mode on, the hook
// released) a thin line drops from the hook to the ground and a target ring lies on the ground
// straight under it, so the hook's place over the yard reads from any camera angle. Runs after
// the frame's motions.
class HookDropLine : public eng::Component {
  public:
    static constexpr float kGroundHeight = 0.f; // the yard's surface, metres
    static constexpr float kRingLift = 0.05f; // m over the ground

    eng::Ref<game::CraneController> crane;
    eng::Ref<eng::Node> hook; // where the line starts
    eng::Ref<eng::LineRenderer> line;
    eng::Ref<eng::GameObject> ring;

    void onAfterFrame() override;
};

} // namespace scenes
