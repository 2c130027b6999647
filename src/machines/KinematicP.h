#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace eng {
class Node;
}

namespace game {

// A hydraulic ram drawn as two parts: after every frame, Stan_1 is turned to point its
// forward axis at Stan_2 and then Stan_2 at Stan_1, each keeping its own up direction, so the
// ram follows the joints moved in the same frame. With either part missing nothing turns.
class KinematicP : public eng::Component {
  public:
    eng::Ref<eng::Node> Stan_1;
    eng::Ref<eng::Node> Stan_2;

    void onAfterFrame() override;
};

} // namespace game
