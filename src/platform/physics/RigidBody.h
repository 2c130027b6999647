#pragma once

#include "platform/core/Component.h"
#include "platform/math/Types.h"

#include <memory>
#include <vector>

class btRigidBody;
class btTransform;

namespace eng {

class BodyShape;
class Collider;
class PhysicsWorld;

// A dynamic (or kinematic) body. Its colliders are the enabled, non-trigger Collider
// components on its object and on descendants that have no RigidBody of their own, joined
// in one compound shape; adding, removing, enabling or disabling one rebuilds it. A body
// without colliders still simulates (with the inertia of a small sphere), so joints work.
// The body enters the world when enabled and leaves it when disabled or destroyed.
//
// Setting fields are read at every physics step. Forces only act when added inside a
// physics step (a listener or an onPhysicsStep handler); Bullet clears them after each step.
// Main thread only.
class RigidBody : public Component {
  public:
    RigidBody();
    ~RigidBody() override;

    float mass = 1.f; // kg; <= 0 or NaN: logged, treated as 1
    float drag = 0.f; // linear drag, 1/s: the speed falls by the factor exp(-drag * t)
    float angularDrag = 0.05f; // 1/s, the same for the spin
    bool useGravity = true;

    // A kinematic body is moved only by game code (node poses, movePosition) and pushes
    // dynamic bodies without being pushed back. Can be switched at any time. A kinematic
    // node moved less than 0.5 m and 15 degrees in a step (by its parent, say) travels there
    // like a movePosition; a longer jump is a teleport, with no velocity.
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);

    Vec3 velocity() const; // m/s, of the centre of mass
    void setVelocity(Vec3 velocity);
    Vec3 angularVelocity() const; // rad/s, world axes
    void setAngularVelocity(Vec3 velocity);
    float speed() const; // |velocity|, m/s

    // The centre of mass in the node's local frame. Until set it is the volume-weighted
    // centre of the colliders (the node's origin without colliders). NaN is ignored (logged).
    Vec3 centerOfMass() const;
    void setCenterOfMass(Vec3 local);
    Vec3 worldCenterOfMass() const;

    // Reach this world pose in the next physics step. Kinematic bodies travel there during
    // the step with the velocity of the move, so bodies they push, carry or hold by a joint
    // keep step; dynamic bodies are placed there at the start of the step, keeping velocity.
    void movePosition(Vec3 world);
    void moveRotation(Quat world);

    // Frozen: the body does not rotate under forces or contacts.
    void setFreezeRotation(bool frozen);
    bool freezeRotation() const { return freezeRotation_; }

    // Forces in N at the centre of mass or at a world point, torques in N m, for this step.
    // Non-finite values are ignored (logged once).
    void addForce(Vec3 worldForce);
    void addForceAtPosition(Vec3 worldForce, Vec3 worldPoint);
    void addTorque(Vec3 worldTorque);
    // Impulses in N s change the velocity at once.
    void addImpulse(Vec3 worldImpulse);
    void addImpulseAtPosition(Vec3 worldImpulse, Vec3 worldPoint);
    // Velocity of a world point moving with the body, m/s.
    Vec3 pointVelocity(Vec3 worldPoint) const;

    bool isSleeping() const;
    void wakeUp();

    btRigidBody* bullet() const { return inWorld_ ? body_.get() : nullptr; }
    // The pose of the node as simulated (equal to the node's pose after each step).
    Vec3 position() const;
    Quat rotation() const;

    // Gathers the colliders again; needed only after reparenting a collider's node into or
    // out of this body's subtree. Colliders added, removed, enabled, resized or moved on their
    // nodes are noticed (moved ones keep the mass properties as built).
    void rebuildShape();

    void onEnable() override;
    void onDisable() override;

  private:
    friend class PhysicsWorld;
    friend class Collider;
    friend class Joint;

    void enterWorld(PhysicsWorld& world);
    bool destroying() const;
    void leaveWorld();
    void addMember(Collider& collider);
    void removeMember(Collider& collider);
    // Lays the compound out again from the members, keeping the node's pose and velocity.
    void rebuildCompound(bool fromNode);
    void applyMassProperties();
    void addToBullet();
    // Flags, activation, damping and gravity as the settings say.
    void applyBodySettings();
    void removeFromBullet();
    void syncSettings();
    void syncBeforeStep();
    // Writes the node's pose from the body when it moved in this step; true when written.
    bool writeNodePose();
    void writeNode();
    void teleport(const btTransform& nodePose);
    void moveKinematic(const btTransform& nodePose);
    void finishKinematicMove();
    btTransform nodePoseFromNode() const;
    btTransform bodyPoseFor(const btTransform& nodePose) const;
    btTransform nodePoseOfBody() const;
    float effectiveMass();
    bool acceptVector(Vec3 value);

    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<BodyShape> shape_;
    std::vector<Collider*> members_; // colliders in the compound, by creation order
    std::vector<Collider*> carried_; // triggers that move with the body
    PhysicsWorld* world_ = nullptr;
    bool inWorld_ = false;
    bool batching_ = false;
    bool kinematic_ = false;
    bool freezeRotation_ = false;
    bool centerOfMassSet_ = false;
    Vec3 centerOfMass_{0.f};

    bool hasMovePosition_ = false;
    bool hasMoveRotation_ = false;
    Vec3 movePosition_{0.f};
    Quat moveRotation_{1.f, 0.f, 0.f, 0.f};
    bool movedThisStep_ = false; // kinematic move or rejected pose: write the node back
    bool hasKinematicTarget_ = false; // where a kinematic move ends (centre-of-mass pose)
    Vec3 kinematicTargetPosition_{0.f};
    Quat kinematicTargetRotation_{1.f, 0.f, 0.f, 0.f};
    bool wrote_ = false; // the node was written after this step
    bool placedThisStep_ = false; // teleported or moved before this step

    // Values last given to Bullet, to notice changed settings.
    float appliedMass_ = -1.f;
    float appliedDrag_ = -1.f;
    float appliedAngularDrag_ = -1.f;
    bool appliedGravity_ = true;
    unsigned long long poseStamp_ = 0; // node stamp the body last agreed with
    unsigned long long writtenStamp_ = 0; // node stamp right after the last write

    float loggedBadMass_ = 1.f;
    bool loggedBadPose_ = false;
    bool loggedBadVector_ = false;
    bool loggedBadState_ = false;
};

} // namespace eng
