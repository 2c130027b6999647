#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Types.h"

namespace eng {
class Node;
class Renderer;
} // namespace eng

namespace game {

// Carries a platform (a node with a RigidBody, moved through RigidBody::movePosition) back and
// forth between startPos and endPos in the physics step, waiting timerDown seconds at each end.
// It heads for startPos first. A platform counts as arrived once it is less than one step from
// its destination; it does not snap onto it, and the step that finds it arrived still makes
// its move, so it rests within one step of the destination, on either side. A platform that
// starts away from startPos with isMoved false never moves. Distances in metres, speed in metres
// per second.
class MovingPlatform : public eng::Component {
  public:
    // Scene settings.
    eng::Ref<eng::Renderer> platformMesh; // editor aid only: the shape of the platform
    eng::Ref<eng::Node> platform; // the moving platform; carries a RigidBody
    eng::Ref<eng::Node> startPos; // one end of the run
    eng::Ref<eng::Node> endPos; // the other end
    float platformSpeed = 0.f; // metres per second
    float timerDown = 0.f; // seconds left to wait at the current end; the scene's value is
                           // the waiting time
    bool isMoved = false; // the platform is travelling

  private:
    float timerDownConst = 0.f; // the waiting time, taken from timerDown at creation
    eng::Vec3 direction{0.f}; // unit travel direction, or zero
    eng::Ref<eng::Node> destination; // the end travelled to

  public:
    // Aims the platform at d: the direction from the platform's present world position to d's,
    // fixed until the next call (zero when they are within 0.00001).
    void setDestination(eng::Ref<eng::Node> d);

    void onCreate() override;
    void onPhysicsStep() override;

  private:
    bool missingBodyLogged = false;
};

} // namespace game
