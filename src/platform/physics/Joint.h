#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Types.h"

#include <memory>
#include <string>

class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace eng {

class PhysicsWorld;
class RigidBody;

// Base of the joints: ties the RigidBody on its own object to `connectedBody` (null: the
// world's fixed frame). The constraint is made at the first physics step where both bodies
// are simulated, with the connected side placed so that the body stays where it is; it is
// remade (same anchors) when a body's shape or centre of mass changes, and when
// connectedBody, the anchor or enableCollision is changed. A joint whose connected body is
// destroyed is removed from the world (logged once); set connectedBody again to revive it.
// Disabling or destroying the joint removes it at once. Main thread only.
class Joint : public Component {
  public:
    Joint();
    ~Joint() override;

    Ref<RigidBody> connectedBody;
    // Whether the two joined bodies still collide with each other.
    bool enableCollision = false;

    // The body this joint moves: the RigidBody on the same object, or null.
    RigidBody* body() const;
    // The anchor on the connected body (its node frame; world space when there is none), as
    // placed when the constraint was made.
    Vec3 connectedAnchor() const { return connectedAnchor_; }
    btTypedConstraint* bullet() const { return constraint_.get(); }

    void onEnable() override;
    void onDisable() override;

  protected:
    // The anchor in the body's node frame.
    virtual Vec3 anchorPoint() const { return Vec3(0.f); }
    // A new constraint between a and b with the given frames (in each body's centre-of-mass
    // frame; b may be the fixed world body).
    virtual std::unique_ptr<btTypedConstraint> makeConstraint(btRigidBody& a, btRigidBody& b,
                                                              const btTransform& frameA,
                                                              const btTransform& frameB) = 0;
    // Settings pushed to the constraint every step; true when something changed (the bodies
    // are woken).
    virtual bool applySettings(btTypedConstraint& /*constraint*/, bool /*fresh*/) { return false; }

  private:
    friend class PhysicsWorld;

    void syncBeforeStep();
    bool capture(const RigidBody& own, const RigidBody* other, Vec3 anchor);
    void create(RigidBody& own, RigidBody* other);
    void drop();
    // A body left the world or changed shape: the constraint goes (made again when it can).
    void dropIfUses(const RigidBody& body);
    // A body is being destroyed: if it is the connected one, the joint stays removed.
    void connectedDestroyed(const RigidBody& body);
    std::string describe() const;

    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btTypedConstraint> constraint_;
    RigidBody* constrainedBody_ = nullptr;
    RigidBody* constrainedOther_ = nullptr;
    bool constrainedCollide_ = false;
    // Anchors as first placed, kept across re-creation.
    bool captured_ = false;
    RigidBody* capturedOther_ = nullptr;
    Vec3 capturedAnchor_{0.f};
    Vec3 connectedAnchor_{0.f};
    Quat connectedRotation_{1.f, 0.f, 0.f, 0.f};
    bool broken_ = false; // the connected body was destroyed
    bool brokenLogged_ = false;
    bool loggedNoBody_ = false;
    bool loggedBadAnchor_ = false;
};

} // namespace eng
