#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace eng {
class Node;
} // namespace eng

namespace scenes {

// A camera looking straight down from just below the boom head, for setting a load down:
// the hook, the load under it and the ground around. Moves after the crane has, each frame.
class HookViewCamera : public eng::Component {
  public:
    eng::Ref<eng::Node> boomHead;
    float below = 0.8f; // m under the boom head

    void onAfterFrame() override;
};

} // namespace scenes
