#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace eng {
class Node;
}

namespace game {

// The guide arrow of a forklift level: each frame it retargets to the first object tagged
// "Finish" (isFinish) or "Cargo" (not isFinish) and turns its node to look at it. It works only
// while target is set: the scene gives it an initial node. When no object bears the tag, the
// arrow keeps its target.
class arrowDirection : public eng::Component {
  public:
    static inline eng::Ref<arrowDirection> Instance; // set at creation

    bool isFinish = false; // true: point at the finish marker; false: at the cargo
    eng::Ref<eng::Node> target; // the node looked at

    void onCreate() override;
    void onFrame() override;
};

} // namespace game
