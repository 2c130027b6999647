#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/input/KeyCode.h"
#include "platform/math/Types.h"

namespace eng {
class Node;
}

namespace game {

// Two slides driven together by keys only: with the modifier and the forward key held, target
// and then targetB each make one step towards their forward end; with the back key, towards
// their rear end. Both move at `speed`, each along its own path, so the one with the shorter
// way arrives first and waits. Positions local, speed in units per second.
class MovePos2 : public eng::Component {
  public:
    eng::Ref<eng::Node> targetB; // the second moving part
    eng::Ref<eng::Node> target; // the first moving part
    float speed = 0.f; // units per second, both parts
    eng::KeyCode KeyFOR = eng::KeyCode::None;
    eng::KeyCode KeyAB = eng::KeyCode::None; // modifier
    eng::KeyCode KeyBAK = eng::KeyCode::None;
    eng::Vec3 forwardPos{0.f}; // ends of target, local
    eng::Vec3 rearPos{0.f};
    eng::Vec3 forwardPosB{0.f}; // ends of targetB, local
    eng::Vec3 rearPosB{0.f};

    void onFrame() override;
};

} // namespace game
