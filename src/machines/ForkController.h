#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace eng {
class Node;
class Slider;
} // namespace eng

namespace game {

// The forklift's fork on a two-stage mast, driven in each physics step by Page Up (raise) and
// Page Down (lower) or by a three-way slider (-1 lower, 0 stop, +1 raise; any other value
// leaves it to the keys). The fork rises alone until its local height is above the world
// height of mastPos, then carries the mast along; the mast stops at mastPos's local height,
// the fork at pos2's. Limits are applied before each move, so a node may stand one step past
// its limit until the next step. Heights in the nodes' units, speed in units per second.
class ForkController : public eng::Component {
  public:
    eng::Ref<eng::Node> fork; // the fork carriage
    eng::Ref<eng::Node> mast; // the mast stage that follows the fork
    eng::Ref<eng::Node> pos1; // local height: lower limit of fork and mast
    eng::Ref<eng::Node> pos2; // local height: upper limit of the fork
    // Local height: upper limit of the mast; world height: the threshold above which the mast
    // follows the fork; local z: imposed on the mast.
    eng::Ref<eng::Node> mastPos;
    eng::Ref<eng::Slider> _forkSlide; // -1 lower, 0 stop, +1 raise
    float speedTranslate = 0.f; // units per second

  private:
    bool mastMoveTrue = false; // the mast follows the fork

  public:
    // One fixed step of motion along the nodes' own up axes: raise if up, then lower if down.
    void moveFork(bool up, bool down);

    void onPhysicsStep() override;
};

} // namespace game
