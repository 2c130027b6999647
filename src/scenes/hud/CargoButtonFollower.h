#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Types.h"

namespace eng {
class GameObject;
class Node;
} // namespace eng

namespace game {
class Props;
} // namespace game

namespace scenes {

// Keeps a crate's on-screen attach and release buttons next to the crate as the view moves,
// and shows the release button only while the crate hangs on the hook (the crate itself shows
// the attach button while the hook is in reach). The buttons sit `offset` canvas pixels from
// the crate's projected centre, kept inside the canvas; a crate out of view puts them at
// `fallback`. Runs after the cameras have moved.
class CargoButtonFollower : public eng::Component {
  public:
    eng::Ref<game::Props> props;
    eng::Ref<eng::GameObject> attach;
    eng::Ref<eng::GameObject> release;
    eng::Vec2 offset{0.f, 70.f};
    eng::Vec2 fallback{640.f, 200.f};
    eng::Vec2 margin{90.f, 40.f}; // kept from the canvas edges

    void onAfterFrame() override;
};

} // namespace scenes
