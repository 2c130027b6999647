#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Types.h"

#include <vector>

namespace eng {
class Camera;
class Node;
class RectNode;
} // namespace eng

namespace scenes {

// Keeps the hook inset off what the operator watches: after every frame, when one of the
// watched points (a node and the point `reachBelow` under it: the hook and its load, the
// zones) shows inside the inset in the main view, moves the inset camera to the first of its
// places where none does, with its button centred above it. Stays put when every place
// covers one. Places are shares of the window: left, bottom, width, height.
class HookInsetPlacement : public eng::Component {
  public:
    eng::Ref<eng::Camera> inset;
    eng::Ref<eng::RectNode> button;
    std::vector<eng::Ref<eng::Node>> watched;
    std::vector<eng::Vec4> places;
    float reachBelow = 1.5f; // m
    float margin = 16.f; // canvas pixels round the inset that count as covered
    float buttonGap = 18.f; // canvas pixels from the inset's top to the button's centre

    void onAfterFrame() override;

  private:
    bool covers(eng::Vec4 place) const;
};

} // namespace scenes
