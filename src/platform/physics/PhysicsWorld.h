#pragma once

#include "platform/core/PhysicsStepper.h"
#include "platform/math/Types.h"

#include <memory>
#include <span>
#include <vector>

class btBroadphaseInterface;
class btVector3;
class btCollisionDispatcher;
class btCollisionObject;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;

namespace eng {

class Collider;
class Engine;
class Joint;
class Node;
class PhysicsStepListener;
class RigidBody;
class TriggerTracker;
class WheelCollider;
struct RaycastHit;

// The physics of one engine: a Bullet dynamics world advanced by one fixed step per call of
// step(). One step, in order:
//   1. collider changes; bodies: settings applied, nodes moved by game code teleported (a
//      kinematic node moved a little travels there instead), pending movePosition /
//      moveRotation; static colliders and triggers placed; joints created or updated;
//   2. wheels find their bodies when the hierarchy or the bodies changed; listeners (wheels,
//      constant forces), in the order they were added, so that they act
//      on the bodies where they now are;
//   3. one Bullet step of `seconds`;
//   4. kinematic moves completed, node poses written from the bodies;
//   5. trigger enter / stay / leave events delivered.
// Everything iterates in registration order, so the same scene and inputs give bit-identical
// results run after run. Components register themselves when enabled and leave when disabled
// or destroyed. Main thread only; owned by the Engine and destroyed after every object.
class PhysicsWorld : public PhysicsStepper {
  public:
    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld() override;

    // The world of an engine, created and installed with Engine::setPhysics on first use.
    static PhysicsWorld& of(Engine& engine);

    Vec3 gravity() const; // m/s^2, default (0, -9.81, 0)
    void setGravity(Vec3 gravity);
    int solverIterations() const; // default 10; fewer than 1 is taken as 1
    void setSolverIterations(int iterations);
    btDiscreteDynamicsWorld& bullet() { return *world_; }
    const btDiscreteDynamicsWorld& bullet() const { return *world_; }

    // Closest hit along the ray against all non-trigger colliders, skipping colliders of
    // `ignore` (when not null). False when nothing is hit within maxDistance. The direction
    // need not be unit length. Hits on boxes are exact (slab test), other shapes use Bullet's
    // GJK ray test. A ray that starts inside a box does not hit that box.
    bool raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit,
                 const RigidBody* ignore = nullptr) const;

    // Listeners run in order of adding; adding or removing inside a step is allowed (a
    // listener added during step 2 first runs in the next step).
    void addListener(PhysicsStepListener& listener);
    void removeListener(PhysicsStepListener& listener);

    // The enabled wheel colliders of this world, in the order they were enabled.
    std::span<WheelCollider* const> wheels() const { return wheels_; }
    // How many of them push `body` (the nearest body above them in the world), as of the
    // last step; a body's wheels share its weight.
    int wheelCountOn(const RigidBody& body) const;

    void step(float seconds) override;
    // Physics steps taken so far.
    long long stepCount() const { return stepCount_; }
    // True while step() runs.
    bool stepping() const { return stepping_; }

    // The collider behind a Bullet object and, for a compound body, its child shape index
    // (as reported in ray results and contact points); null for objects not made here.
    static Collider* colliderOf(const btCollisionObject* object, int childShapeIndex);
    // The rigid body behind a Bullet object, or null for static colliders and triggers.
    static RigidBody* bodyOf(const btCollisionObject* object);

  private:
    friend class Collider;
    friend class Joint;
    friend class RigidBody;
    friend class WheelCollider;

    void addBody(RigidBody& body);
    void removeBody(RigidBody& body);
    // The body is being destroyed: joints that use it are removed for good.
    void bodyDestroyed(RigidBody& body);
    // The body's Bullet shape or centre of mass changed: its joints rebuild their frames.
    void bodyShapeChanged(RigidBody& body);
    // Colliders at or below the body's node find their body again (a walk of its subtree).
    void refreshCollidersUnder(RigidBody& body);
    // The body left: its former compound members and its carried triggers find a new place.
    void releaseCollidersOf(RigidBody& body, std::vector<Collider*>& members);
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void addJoint(Joint& joint);
    void removeJoint(Joint& joint);
    // Wakes the dynamic bodies whose bounds overlap the box: a static collider, asleep itself,
    // appeared, moved or went away there.
    void wakeBodiesIn(const btVector3& min, const btVector3& max);
    TriggerTracker& triggers() { return *triggers_; }

    void addWheel(WheelCollider& wheel);
    void removeWheel(WheelCollider& wheel);
    // Wheels whose hierarchy or bodies changed find their body; the shares are counted again.
    void refreshWheels();
    // Increases when a body enters or leaves the world.
    unsigned long long bodiesStamp() const { return bodiesStamp_; }

    void runListeners(float seconds);
    void syncBeforeStep();
    void syncAfterStep();

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<TriggerTracker> triggers_;

    std::vector<PhysicsStepListener*> listeners_; // null entries are removed ones
    std::vector<RigidBody*> bodies_;
    std::vector<Collider*> colliders_;
    std::vector<Joint*> joints_;
    std::vector<WheelCollider*> wheels_;
    std::vector<Node*> subtreeWalk_; // nodes still to visit in refreshCollidersUnder
    unsigned long long bodiesStamp_ = 0;
    bool wheelsChanged_ = false;
    bool listenersRemoved_ = false;
    bool stepping_ = false;
    long long stepCount_ = 0;
};

} // namespace eng
