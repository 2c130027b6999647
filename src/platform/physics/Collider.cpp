/*
 * Keeps a collider's Bullet shape and its place in the world in step with its settings.
 * buildShape() records the settings it used, which settingsChanged() compares with the current
 * ones. refreshAttachment() then chooses between membership in a body's compound, a static object
 * and a trigger object that may follow a carrying body, and detach() undoes whichever holds.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/CollisionGroups.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/TriggerTracker.h"

#include <btBulletDynamicsCommon.h>

#include <string>

namespace eng {

using namespace bulletmath;

namespace {
std::uint64_t nextColliderSerial = 1;
} // namespace

Collider::Collider() : serial_(nextColliderSerial++) {}

Collider::~Collider() {
    if (world_ != nullptr) {
        world_->removeCollider(*this);
    }
    // Unlike world_, this pointer outlasts a disable, so the tracker also forgets a collider that
    // was disabled earlier.
    if (knownWorld_ != nullptr) {
        knownWorld_->triggers().forget(*this);
    }
}

// The current attachment wins; the search through the ancestors answers only while there is none.
RigidBody* Collider::attachedBody() const {
    if (body_ != nullptr) {
        return body_;
    }
    if (carrier_ != nullptr) {
        return carrier_;
    }
    return object().getComponentInParent<RigidBody>();
}

void Collider::onEnable() {
    PhysicsWorld::of(engine()).addCollider(*this);
}

void Collider::onDisable() {
    if (world_ != nullptr) {
        world_->removeCollider(*this);
    }
}

void Collider::onDestroy() {
    // Leaves still owed for this collider's pairs go out now, while both sides exist.
    if (knownWorld_ != nullptr) {
        knownWorld_->triggers().flushLeaves(*this);
    }
}

Vec3 Collider::scaledCenter() const {
    return center * node().lossyScale();
}

RigidBody* Collider::nearestSimulatedBody() const {
    for (const Node* at = &node(); at != nullptr; at = at->parent()) {
        RigidBody* body = at->object().getComponent<RigidBody>();
        // A body that is not in the world is passed over, and the search goes on upwards.
        if (body != nullptr && body->inWorld_) {
            return body;
        }
    }
    return nullptr;
}

bool Collider::settingsChanged() const {
    if (sizeKey() != builtSize_ || center != builtCenter_ || isTrigger != builtTrigger_) {
        return true;
    }
    // Comparing stamps first spares the scale computation for a node that has not moved.
    return node().poseStamp() != poseStamp_ && glm::abs(node().lossyScale()) != builtScale_;
}

void Collider::buildShape() {
    builtSize_ = sizeKey();
    builtCenter_ = center;
    builtTrigger_ = isTrigger;
    // A mirrored scale of -2 builds the same shape as 2; scaledCenter() keeps the sign, so the
    // offset is still mirrored.
    builtScale_ = glm::abs(node().lossyScale());
    shape_ = isFinite(center) ? makeShape(builtScale_) : nullptr;
    if (shape_ == nullptr) {
        // A NaN size or centre never equals its recorded copy, so settingsChanged() keeps
        // reporting it; the flag limits the warning to one until a shape is built.
        if (!loggedBadSize_) {
            loggedBadSize_ = true;
            logWarning("Collider on '" + object().name() +
                       "': size or centre is zero, negative or not a number; left out of the "
                       "simulation");
        }
        return;
    }
    loggedBadSize_ = false;
    shape_->setUserPointer(this);
}

void Collider::rebuildAndAttach() {
    // Must come first: buildShape() destroys the old shape, to which Bullet may still hold a raw
    // pointer.
    detach();
    buildShape();
    refreshAttachment();
}

void Collider::refreshAttachment() {
    if (world_ == nullptr) {
        return;
    }
    if (shape_ == nullptr || !isActiveAndEnabled()) {
        detach();
        return;
    }
    RigidBody* wanted = nearestSimulatedBody();
    // Goes by the flag recorded at the last build, so a flipped isTrigger takes effect only with a
    // rebuild.
    if (builtTrigger_) {
        // A new carrier needs a new object, since the collision mask and the ignored body depend
        // on it.
        if (ownObject_ == nullptr || carrier_ != wanted) {
            detach();
            addOwnObject(true, wanted);
        }
    } else if (wanted != nullptr) {
        if (body_ != wanted) {
            detach();
            body_ = wanted;
            wanted->addMember(*this);
        }
    } else if (ownObject_ == nullptr) {
        detach();
        addOwnObject(false, nullptr);
    }
}

void Collider::detach() {
    if (ownObject_ != nullptr) {
        // Must run before the removal, while the broadphase still holds the bounds that tell which
        // bodies to wake.
        wakeBodiesAbout();
        world_->bullet().removeCollisionObject(ownObject_.get());
        ownObject_.reset();
        if (carrier_ != nullptr) {
            std::erase(carrier_->carried_, this);
            carrier_ = nullptr;
        }
        world_->triggers().colliderRemoved(*this);
    }
    if (body_ != nullptr) {
        RigidBody* old = body_;
        // Cleared first, so the collider already counts as detached while removeMember() runs.
        body_ = nullptr;
        old->removeMember(*this);
        world_->triggers().colliderRemoved(*this);
    }
}

void Collider::addOwnObject(bool trigger, RigidBody* carrier) {
    ownObject_ = std::make_unique<btCollisionObject>();
    ownObject_->setCollisionShape(shape_.get());
    ownObject_->setUserPointer(this);
    carrier_ = carrier;
    int group = collision::Static;
    int mask = collision::StaticMask;
    if (trigger) {
        ownObject_->setUserIndex(collision::TriggerMark);
        ownObject_->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                      btCollisionObject::CF_NO_CONTACT_RESPONSE);
        // Bullet skips pairs in which both objects are inactive; a trigger that stays active is
        // still tested against sleeping bodies.
        ownObject_->forceActivationState(DISABLE_DEACTIVATION);
        group = collision::Trigger;
        // Gives 1 | 4 | 2 = 7 with a carrier and 1 | 4 = 5 without.
        mask = collision::triggerMask(carrier != nullptr);
        if (carrier != nullptr) {
            // A trigger never reports the body that carries it.
            ownObject_->setIgnoreCollisionCheck(carrier->body_.get(), true);
            carrier->carried_.push_back(this);
        }
    } else {
        ownObject_->setUserIndex(collision::StaticMark);
        ownObject_->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    }
    // Placed before it is added, so the broadphase starts with bounds at the right pose.
    placeOwnObject(true);
    world_->bullet().addCollisionObject(ownObject_.get(), group, mask);
    if (!trigger) {
        ownObject_->setActivationState(ISLAND_SLEEPING);
        // Works only after the object is added, because it has no broadphase proxy until then.
        wakeBodiesAbout();
    }
}

void Collider::wakeBodiesAbout() {
    const btBroadphaseProxy* proxy = ownObject_->getBroadphaseHandle();
    // Triggers push nothing, so only static objects wake their surroundings.
    if (ownObject_->getUserIndex() == collision::StaticMark && proxy != nullptr) {
        world_->wakeBodiesIn(proxy->m_aabbMin, proxy->m_aabbMax);
    }
}

void Collider::placeOwnObject(bool force) {
    if (ownObject_ == nullptr) {
        return;
    }
    const unsigned long long stamp = node().poseStamp();
    if (!force && stamp == poseStamp_) {
        return;
    }
    // Recorded even if the pose is then refused, so the same bad pose is not examined again until
    // the node changes or a call forces it.
    poseStamp_ = stamp;
    const Vec3 position = node().position();
    const Quat rotation = node().rotation();
    if (!isFinite(position) || !isFinite(rotation)) {
        if (!loggedBadPose_) {
            loggedBadPose_ = true;
            logWarning("Collider on '" + object().name() +
                       "': node pose is not a number; the collider stays where it was");
        }
        return;
    }
    loggedBadPose_ = false;
    const btTransform pose = toBt(position + rotation * scaledCenter(), rotation);
    ownObject_->setWorldTransform(pose);
    ownObject_->setInterpolationWorldTransform(pose);
    if (!force) {
        // The proxy keeps its old bounds until updateSingleAabb(), so the two calls cover
        // different regions: a body resting on a floor that moved away wakes, and so does one at
        // the new place.
        wakeBodiesAbout(); // where it was
        world_->bullet().updateSingleAabb(ownObject_.get());
        wakeBodiesAbout(); // where it is now
    }
}

} // namespace eng
