/*
 * Keeps one Bullet constraint matched to a joint's settings and its two bodies. Before each world
 * step a chain of checks drops a constraint that no longer fits, captures the anchors if needed,
 * makes the constraint and lets the subclass push its settings. Captured anchors outlive the
 * constraint, so remaking it restores the same relation between the bodies. The world also calls
 * in when a body leaves, changes shape or is destroyed.
 */
#include "platform/physics/Joint.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/physics/BodyShape.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>

namespace eng {

using namespace bulletmath;

Joint::Joint() = default;

// removeJoint drops the constraint first, so Bullet no longer refers to it when the members are
// freed.
Joint::~Joint() {
    if (world_ != nullptr) {
        world_->removeJoint(*this);
    }
}

RigidBody* Joint::body() const {
    return object().getComponent<RigidBody>();
}

void Joint::onEnable() {
    world_ = &PhysicsWorld::of(engine());
    world_->addJoint(*this);
}

// The joint stays in the world's list and keeps its captured anchors, so enabling it again brings
// back the old relation, not the current pose.
void Joint::onDisable() {
    drop();
}

std::string Joint::describe() const {
    return "Joint on '" + object().name() + "'";
}

void Joint::syncBeforeStep() {
    if (!isActiveAndEnabled()) {
        drop();
        return;
    }
    RigidBody* own = body();
    if (own == nullptr) {
        if (!loggedNoBody_) {
            loggedNoBody_ = true;
            logWarning(describe() + ": no RigidBody on its object; the joint does nothing");
        }
        drop();
        return;
    }
    loggedNoBody_ = false;
    RigidBody* other = connectedBody.get();
    if (broken_) {
        if (!brokenLogged_) {
            brokenLogged_ = true;
            logWarning(describe() + ": connected body destroyed; joint removed");
        }
        if (other == nullptr || other->bullet() == nullptr) {
            return; // stays removed until given a new, simulated connected body
        }
        broken_ = false;
        captured_ = false;
    }
    // A null partner is valid here and means the world; only a partner that is set but not yet
    // simulated makes the joint wait.
    if (own->bullet() == nullptr || other == own ||
        (other != nullptr && other->bullet() == nullptr)) {
        drop(); // waits until both bodies are simulated
        return;
    }
    Vec3 anchor = anchorPoint();
    if (!isFinite(anchor)) {
        if (!loggedBadAnchor_) {
            loggedBadAnchor_ = true;
            logWarning(describe() + ": anchor is not a number; using the node's origin");
        }
        anchor = Vec3(0.f);
    }
    // A new partner or anchor needs a new capture. A changed enableCollision does not: below, it
    // only remakes the constraint with the old anchors.
    if (captured_ && (capturedOther_ != other || capturedAnchor_ != anchor)) {
        captured_ = false;
    }
    if (constraint_ != nullptr &&
        (!captured_ || constrainedBody_ != own || constrainedOther_ != other ||
         constrainedCollide_ != enableCollision)) {
        drop();
    }
    bool fresh = false;
    if (constraint_ == nullptr) {
        // A failed capture leaves captured_ false, so the next step tries again.
        if (!captured_ && !capture(*own, other, anchor)) {
            return;
        }
        create(*own, other);
        fresh = true;
    }
    // Bullet does not wake a body whose joint partner was moved as kinematic or changed.
    const bool partnerMoved = own->placedThisStep_ || (other != nullptr && other->placedThisStep_);
    // applySettings stands first so that short-circuiting cannot skip it, even when the constraint
    // is fresh.
    if (applySettings(*constraint_, fresh) || fresh || partnerMoved) {
        own->wakeUp();
        if (other != nullptr) {
            other->wakeUp();
        }
    }
}

bool Joint::capture(const RigidBody& own, const RigidBody* other, Vec3 anchor) {
    // Node poses: where game code sees the bodies (kinematic moves of this step not yet made).
    const Quat rotation = own.node().rotation();
    // Without rotations, a body at (0, 5, 0) with anchor (0, 1, 0) gives the point (0, 6, 0); for
    // a partner at (0, 10, 0) the connected anchor is (0, -4, 0).
    const Vec3 point = own.node().position() + rotation * anchor;
    if (other != nullptr) {
        const Quat inverse = glm::inverse(other->node().rotation());
        connectedAnchor_ = inverse * (point - other->node().position());
        connectedRotation_ = glm::normalize(inverse * rotation);
    } else {
        connectedAnchor_ = point;
        connectedRotation_ = rotation;
    }
    if (!isFinite(connectedAnchor_) || !isFinite(connectedRotation_)) {
        return false; // a node pose is not a number: the bodies log it and put it right
    }
    captured_ = true;
    capturedOther_ = const_cast<RigidBody*>(other);
    capturedAnchor_ = anchor;
    return true;
}

void Joint::create(RigidBody& own, RigidBody* other) {
    btRigidBody& a = *own.bullet();
    btRigidBody& b = other != nullptr ? *other->bullet() : btTypedConstraint::getFixedBody();
    // Bullet places bodies by their centre of mass, so the node-frame anchor is converted. The
    // identity rotation keeps the joint's axes along the body's node axes.
    const btTransform frameA = own.shape_->centerOfMassFrame().inverse() *
                               btTransform(btQuaternion::getIdentity(), toBt(capturedAnchor_));
    btTransform frameB = toBt(connectedAnchor_, connectedRotation_);
    if (other != nullptr) {
        frameB = other->shape_->centerOfMassFrame().inverse() * frameB;
    }
    constraint_ = makeConstraint(a, b, frameA, frameB);
    // The shared fixed body is in no world: nothing to keep it from colliding with.
    world_->bullet().addConstraint(constraint_.get(), !enableCollision && other != nullptr);
    constrainedBody_ = &own;
    constrainedOther_ = other;
    constrainedCollide_ = enableCollision;
}

void Joint::drop() {
    if (constraint_ != nullptr) {
        // The constraint must leave the world before it is freed. The bodies are woken because a
        // sleeping one would go on hanging where the joint had held it.
        world_->bullet().removeConstraint(constraint_.get());
        constraint_.reset();
        constrainedBody_->wakeUp();
        if (constrainedOther_ != nullptr) {
            constrainedOther_->wakeUp();
        }
    }
    constrainedBody_ = nullptr;
    constrainedOther_ = nullptr;
}

void Joint::dropIfUses(const RigidBody& body) {
    if (constrainedBody_ == &body || constrainedOther_ == &body) {
        drop();
    }
}

void Joint::connectedDestroyed(const RigidBody& body) {
    // Both pointers are checked because a joint may have captured a partner while it has no
    // constraint at the moment.
    if (capturedOther_ != &body && constrainedOther_ != &body) {
        return;
    }
    drop();
    captured_ = false;
    capturedOther_ = nullptr;
    if (!broken_) {
        broken_ = true; // logged at the next step, unless the joint goes as well
        brokenLogged_ = false;
    }
}

} // namespace eng
