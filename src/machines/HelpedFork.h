#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace eng {
class Node;
class Renderer;
} // namespace eng

namespace game {

// Editor aid of the forklift scenes: it names the platform shape and the run ends that a scene
// editor draws (startPos green, endPos red, at fork's scale). It has no run-time behaviour.
class HelpedFork : public eng::Component {
  public:
    eng::Ref<eng::Renderer> platformMesh;
    eng::Ref<eng::Node> fork;
    eng::Ref<eng::Node> mast;
    eng::Ref<eng::Node> startPos;
    eng::Ref<eng::Node> endPos;
};

} // namespace game
