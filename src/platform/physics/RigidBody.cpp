/*
 * Keeps a scene node and a Bullet body in agreement while colliders, settings and poses change
 * around them. Entering the world gathers the colliders into one compound and adds the body to
 * Bullet; before a step syncBeforeStep carries changed settings, node moves and pending move
 * requests into Bullet, and afterwards finishKinematicMove and then writeNodePose bring the result
 * back. Bullet places a body by its centre of mass and the engine by the node's origin, so poses
 * are converted through the shape's centre-of-mass frame on the way in and out. The node's pose
 * stamp, compared with poseStamp_, tells a move by game code from an unchanged node.
 */
#include "platform/physics/RigidBody.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/physics/BodyShape.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CollisionGroups.h"
#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

namespace eng {

using namespace bulletmath;

namespace {

// A kinematic body's node that moved less than this in one step travels there with the
// velocity of the move (it follows a moving parent smoothly); a longer jump is a teleport.
constexpr float smallMoveDistance = 0.5f; // m
constexpr float smallMoveAngle = 0.26f; // rad, 15 degrees

// Both limits must hold and both are inclusive: 0.1 m with a turn of 0.3 rad is not small. The
// shortest-path angle keeps a rotation whose quaternion merely changed sign from counting as a
// full turn.
bool isSmallMove(const btTransform& from, const btTransform& to) {
    const float distance = (to.getOrigin() - from.getOrigin()).length();
    const float angle = from.getRotation().angleShortestPath(to.getRotation());
    return distance <= smallMoveDistance && angle <= smallMoveAngle;
}

// Below these for 2 s a body may sleep.
constexpr float sleepSpeed = 0.1f; // m/s
constexpr float sleepSpin = 0.1f; // rad/s

// Bullet scales the speed by (1 - damping)^t; a drag of k per second is exp(-k t).
float dampingOf(float drag) {
    // For a drag of 2 the damping is 1 - exp(-2) = 0.865, and Bullet's 0.135^0.5 after half a
    // second is 0.37, which is exp(-1). Zero, negative or non-finite drag means no damping.
    return std::isfinite(drag) && drag > 0.f ? 1.f - std::exp(-drag) : 0.f;
}

} // namespace

RigidBody::RigidBody() : shape_(std::make_unique<BodyShape>()) {
    // The body starts at 1 kg, so the unit inertia is its inertia as it stands. Without a motion
    // state, poses pass only through the world transform and the interpolation transform.
    btRigidBody::btRigidBodyConstructionInfo info(1.f, nullptr, shape_->compound(),
                                                  shape_->unitInertia());
    body_ = std::make_unique<btRigidBody>(info);
    body_->setUserPointer(this);
    body_->setUserIndex(collision::BodyMark);
    // Bullet's defaults (0.8 m/s, 1 rad/s) put a slowly swinging load to sleep mid-swing.
    body_->setSleepingThresholds(sleepSpeed, sleepSpin);
}

RigidBody::~RigidBody() {
    if (inWorld_) {
        leaveWorld();
    }
    // leaveWorld keeps world_, so the world can still be told here. After onDisable on a dying
    // object this is the second bodyDestroyed call for the same body.
    if (world_ != nullptr) {
        world_->bodyDestroyed(*this);
    }
}

void RigidBody::onEnable() {
    enterWorld(PhysicsWorld::of(engine()));
}

void RigidBody::onDisable() {
    const bool dying = destroying();
    leaveWorld();
    // A plain disable stops short of this, so joints on the body are not removed for good and can
    // work again once it is enabled.
    if (dying && world_ != nullptr) {
        world_->bodyDestroyed(*this);
    }
}

bool RigidBody::destroying() const {
    // Disabled while enabled on an active object: only destruction does that.
    return object().destroyRequested() || (enabled() && object().activeInHierarchy());
}

// --- world membership ---------------------------------------------------------------------

void RigidBody::enterWorld(PhysicsWorld& world) {
    if (inWorld_) {
        return;
    }
    world_ = &world;
    inWorld_ = true;
    world.addBody(*this);
    // A body that was disabled while moving comes back at rest; its old velocities and forces
    // would otherwise carry on.
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->clearForces();
    // While batching_ is set, addMember and removeMember only edit the list, so ten colliders cost
    // one compound build instead of ten. The rebuild after it takes the node's pose, since the
    // node may have moved while the body was out of the world.
    batching_ = true;
    world.refreshCollidersUnder(*this);
    batching_ = false;
    rebuildCompound(true);
}

void RigidBody::leaveWorld() {
    if (!inWorld_) {
        return;
    }
    // Cleared first so that removeMember calls during the release do not rebuild a compound for a
    // body that has left.
    inWorld_ = false;
    removeFromBullet();
    world_->removeBody(*this);
    std::vector<Collider*> members;
    // The list is moved to a local before the release, so an erase from members_ cannot disturb
    // the list being walked.
    members.swap(members_);
    world_->releaseCollidersOf(*this, members);
}

void RigidBody::addMember(Collider& collider) {
    // Sorting by serial makes the compound's child order independent of the order of enabling:
    // with 2 and 7 present, 5 goes between them. Results that depend on child order thus stay
    // repeatable.
    const auto at = std::lower_bound(
        members_.begin(), members_.end(), &collider,
        [](const Collider* a, const Collider* b) { return a->serial() < b->serial(); });
    members_.insert(at, &collider);
    if (!batching_) {
        rebuildCompound(false);
    }
}

void RigidBody::removeMember(Collider& collider) {
    std::erase(members_, &collider);
    if (!batching_ && inWorld_) {
        rebuildCompound(false);
    }
}

void RigidBody::rebuildShape() {
    if (!inWorld_) {
        return;
    }
    batching_ = true;
    world_->refreshCollidersUnder(*this);
    batching_ = false;
    rebuildCompound(false);
}

void RigidBody::rebuildCompound(bool fromNode) {
    const bool movedByGame = node().poseStamp() != poseStamp_;
    // Must be worked out before shape_->build: nodePoseOfBody uses the shape's current
    // centre-of-mass frame, and the old body pose with the new frame would shift the node.
    const btTransform nodePose = fromNode || movedByGame ? nodePoseFromNode() : nodePoseOfBody();
    // The node's pose is taken in here, so syncBeforeStep does not handle the same move again.
    poseStamp_ = node().poseStamp();
    const btVector3 oldCenter = body_->getCenterOfMassPosition();
    btVector3 linear = body_->getLinearVelocity();
    const btVector3 angular = body_->getAngularVelocity();

    // A body already in Bullet keeps its place there (a new compound revision is all Bullet
    // needs), so that adding colliders one by one costs no removal from the world's lists.
    const bool inBullet = body_->getBroadphaseHandle() != nullptr;
    shape_->build(node(), toVec3(nodePose.getOrigin()), toQuat(nodePose.getRotation()), members_,
                  centerOfMassSet_ ? &centerOfMass_ : nullptr);
    body_->setCollisionShape(shape_->compound());
    const btTransform bodyPose = bodyPoseFor(nodePose);
    body_->setWorldTransform(bodyPose);
    body_->setInterpolationWorldTransform(bodyPose);
    if (!fromNode && !kinematic_) {
        // The same motion, seen from the new centre of mass.
        linear += angular.cross(bodyPose.getOrigin() - oldCenter);
        body_->setLinearVelocity(linear);
        body_->setInterpolationLinearVelocity(linear);
    }
    appliedMass_ = -1.f;
    applyMassProperties();
    if (inBullet) {
        applyBodySettings();
        // The body stayed in the broadphase while its shape changed, so its bounds there have to
        // be brought up to date by hand.
        world_->bullet().updateSingleAabb(body_.get());
    } else {
        addToBullet();
    }
    world_->bodyShapeChanged(*this);
}

void RigidBody::applyMassProperties() {
    const float m = effectiveMass();
    if (kinematic_) {
        // Mass zero is how Bullet marks a body that nothing can push. appliedMass_ still gets the
        // real mass below, or syncSettings would see a difference on each step.
        body_->setMassProps(0.f, btVector3(0, 0, 0));
    } else {
        body_->setMassProps(m, shape_->unitInertia() * m);
    }
    body_->updateInertiaTensor();
    appliedMass_ = m;
}

void RigidBody::addToBullet() {
    // Settings come before the add because addRigidBody gives a dynamic body the world's gravity
    // unless BT_DISABLE_WORLD_GRAVITY is already set.
    applyBodySettings();
    world_->bullet().addRigidBody(body_.get(),
                                  kinematic_ ? collision::Kinematic : collision::Dynamic,
                                  kinematic_ ? collision::KinematicMask : collision::DynamicMask);
}

void RigidBody::applyBodySettings() {
    int flags = body_->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (kinematic_) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    body_->setCollisionFlags(flags);
    // The state is forced because setActivationState leaves DISABLE_DEACTIVATION in place, which
    // would keep a body awake for good after it turns dynamic again. A kinematic body must stay
    // awake, as Bullet derives no velocity for a sleeping one.
    body_->forceActivationState(kinematic_ ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    body_->setDeactivationTime(0.f);
    body_->setAngularFactor(freezeRotation_ ? 0.f : 1.f);
    body_->setDamping(dampingOf(drag), dampingOf(angularDrag));
    appliedDrag_ = drag;
    appliedAngularDrag_ = angularDrag;
    appliedGravity_ = useGravity;
    if (useGravity) {
        body_->setFlags(body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(world_->bullet().getGravity());
    } else {
        // Both lines are needed: the flag keeps later changes of the world's gravity away from
        // this body, and the zero removes the gravity it already has.
        body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body_->setGravity(btVector3(0, 0, 0));
    }
}

void RigidBody::removeFromBullet() {
    // The broadphase handle is null before the first add and after a removal, so it serves as the
    // test for being in Bullet.
    if (body_->getBroadphaseHandle() != nullptr) {
        world_->bullet().removeRigidBody(body_.get());
    }
}

// --- per step -------------------------------------------------------------------------------

void RigidBody::syncSettings() {
    if (effectiveMass() != appliedMass_) {
        applyMassProperties();
        // A sleeping body would not respond to its new weight. A change of drag below wakes
        // nothing, since drag does not matter to a body at rest.
        body_->activate(true);
    }
    if (drag != appliedDrag_ || angularDrag != appliedAngularDrag_) {
        body_->setDamping(dampingOf(drag), dampingOf(angularDrag));
        appliedDrag_ = drag;
        appliedAngularDrag_ = angularDrag;
    }
    if (useGravity != appliedGravity_) {
        appliedGravity_ = useGravity;
        if (useGravity) {
            body_->setFlags(body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
            body_->setGravity(world_->bullet().getGravity());
        } else {
            body_->setFlags(body_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
            body_->setGravity(btVector3(0, 0, 0));
        }
        body_->activate(true);
    }
}

void RigidBody::syncBeforeStep() {
    syncSettings();
    placedThisStep_ = false;
    const unsigned long long stamp = node().poseStamp();
    if (stamp != poseStamp_) {
        // Stored even when the pose turns out to be bad, so one bad pose is handled once and not
        // again on each step.
        poseStamp_ = stamp;
        const Vec3 position = node().position();
        const Quat rotation = node().rotation();
        if (isFinite(position) && isFinite(rotation)) {
            loggedBadPose_ = false;
            const btTransform target = toBt(position, rotation);
            // In neither branch is movedThisStep_ set: the node is already at the target and the
            // body has to catch up, not the other way round.
            if (kinematic_ && isSmallMove(nodePoseOfBody(), target)) {
                moveKinematic(target); // carried along by a moving parent, say
            } else {
                teleport(target);
            }
            placedThisStep_ = true;
        } else {
            if (!loggedBadPose_) {
                loggedBadPose_ = true;
                logWarning("RigidBody on '" + object().name() +
                           "': node pose is not a number; the body stays where it was");
            }
            movedThisStep_ = true; // the node gets the body's pose back
        }
    }
    // Requests are handled after the node's own move and so win over it. A half that was not
    // requested comes from the body's current pose: movePosition alone keeps the rotation.
    if (hasMovePosition_ || hasMoveRotation_) {
        const btTransform current = nodePoseOfBody();
        const btTransform target(hasMoveRotation_ ? toBt(moveRotation_) : current.getRotation(),
                                 hasMovePosition_ ? toBt(movePosition_) : current.getOrigin());
        hasMovePosition_ = false;
        hasMoveRotation_ = false;
        if (kinematic_) {
            moveKinematic(target);
        } else {
            teleport(target);
        }
        // Makes writeNodePose update the node, which does not have the requested pose yet.
        movedThisStep_ = true;
        placedThisStep_ = true;
    }
    // Colliders on child nodes that game code moved (outrigger feet, say) move in the compound.
    const Vec3 position = node().position();
    const Quat rotation = node().rotation();
    if (isFinite(position) && isFinite(rotation) && shape_->refreshChildPoses(position, rotation)) {
        body_->activate(true);
    }
}

void RigidBody::teleport(const btTransform& nodePose) {
    const btTransform pose = bodyPoseFor(nodePose);
    body_->setWorldTransform(pose);
    // With both poses equal, Bullet derives no velocity from the jump for a kinematic body. A
    // dynamic body keeps the velocity it had.
    body_->setInterpolationWorldTransform(pose);
    if (!kinematic_) {
        body_->activate(true);
    }
}

void RigidBody::moveKinematic(const btTransform& nodePose) {
    // The body moves from where it is to the target during the step, as bodies pushed or
    // held by it expect: it stays at the start pose with the velocity of the move (Bullet
    // derives that velocity from the interpolation pose, so that is set one move behind)
    // and jumps to the target after the step.
    const btTransform start = body_->getWorldTransform();
    const btTransform target = bodyPoseFor(nodePose);
    const btMatrix3x3 turn = target.getBasis() * start.getBasis().inverse();
    // The pose behind mirrors the target about the start. Going from x = 1 to x = 1.2 it lies at 2
    // * 1 - 1.2 = 0.8, so in a step of 0.02 s Bullet sees 0.2 m, or 10 m/s, the speed of the real
    // move.
    const btTransform behind(turn.inverse() * start.getBasis(),
                             start.getOrigin() * 2.f - target.getOrigin());
    body_->setInterpolationWorldTransform(behind);
    hasKinematicTarget_ = true;
    kinematicTargetPosition_ = toVec3(target.getOrigin());
    kinematicTargetRotation_ = toQuat(target.getRotation());
}

void RigidBody::finishKinematicMove() {
    if (hasKinematicTarget_ && inWorld_) {
        const btTransform target = toBt(kinematicTargetPosition_, kinematicTargetRotation_);
        body_->setWorldTransform(target);
        // Setting both poses makes the derived velocity zero in the next step unless a new move is
        // asked for.
        body_->setInterpolationWorldTransform(target);
    }
    // Dropped even when the body has left the world, so that an old target cannot pull it back
    // after it returns.
    hasKinematicTarget_ = false;
}

bool RigidBody::writeNodePose() {
    wrote_ = false;
    if (!inWorld_) {
        return false;
    }
    // A kinematic body follows its node, so it writes back only after a requested move or a
    // rejected node pose. A sleeping dynamic body has not moved and leaves its node alone.
    const bool moved = kinematic_ ? movedThisStep_ : (body_->isActive() || movedThisStep_);
    movedThisStep_ = false;
    if (!moved) {
        return false;
    }
    const btTransform& pose = body_->getWorldTransform();
    if (!isFinite(pose) || !std::isfinite(body_->getLinearVelocity().length2()) ||
        !std::isfinite(body_->getAngularVelocity().length2())) {
        if (!loggedBadState_) {
            loggedBadState_ = true;
            logWarning("RigidBody on '" + object().name() +
                       "': simulation gave a pose or velocity that is not a number; the body is "
                       "put back and stopped");
        }
        body_->setLinearVelocity(btVector3(0, 0, 0));
        body_->setAngularVelocity(btVector3(0, 0, 0));
        body_->clearForces();
        // The node has not been written for this step yet, so its pose predates the bad result and
        // can serve as the way back.
        teleport(nodePoseFromNode());
        return false;
    }
    writeNode();
    return true;
}

void RigidBody::writeNode() {
    const btTransform pose = nodePoseOfBody();
    node().setPositionAndRotation(toVec3(pose.getOrigin()), toQuat(pose.getRotation()));
    // Records the stamp right after the write. poseStamp_, which syncBeforeStep compares with, is
    // not changed here.
    writtenStamp_ = node().poseStamp();
    wrote_ = true;
}

btTransform RigidBody::nodePoseFromNode() const {
    const Vec3 position = node().position();
    const Quat rotation = node().rotation();
    if (isFinite(position) && isFinite(rotation)) {
        return toBt(position, rotation);
    }
    // A bad node pose falls back to where the body is, or to the origin when the body is not in
    // the world.
    return inWorld_ ? nodePoseOfBody() : btTransform::getIdentity();
}

btTransform RigidBody::bodyPoseFor(const btTransform& nodePose) const {
    // With an unrotated node at y = 1 and the centre of mass 0.2 m below its origin, the body goes
    // to y = 0.8; nodePoseOfBody undoes exactly this.
    return nodePose * shape_->centerOfMassFrame();
}

btTransform RigidBody::nodePoseOfBody() const {
    return body_->getWorldTransform() * shape_->centerOfMassFrame().inverse();
}

float RigidBody::effectiveMass() {
    if (std::isfinite(mass) && mass > 0.f) {
        return mass;
    }
    // Bits are compared because NaN differs from itself and would be logged on each call. A
    // different bad value, say -1 after 0, is logged again.
    if (std::bit_cast<unsigned>(mass) != std::bit_cast<unsigned>(loggedBadMass_)) {
        loggedBadMass_ = mass;
        logWarning("RigidBody on '" + object().name() + "': mass " + std::to_string(mass) +
                   " is not a positive number; using 1 kg");
    }
    return 1.f;
}

bool RigidBody::acceptVector(Vec3 value) {
    if (isFinite(value)) {
        return true;
    }
    // One flag serves all callers, so a body logs its first bad vector and drops later ones
    // silently.
    if (!loggedBadVector_) {
        loggedBadVector_ = true;
        logWarning("RigidBody on '" + object().name() +
                   "': ignored a force, velocity or position that is not a number");
    }
    return false;
}

// --- public state -------------------------------------------------------------------------

void RigidBody::setKinematic(bool kinematic) {
    if (kinematic_ == kinematic) {
        return;
    }
    kinematic_ = kinematic;
    if (!inWorld_) {
        return;
    }
    // Bullet takes the collision group and mask when a body is added, so the switch needs a
    // removal and a new add.
    removeFromBullet();
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->clearForces();
    body_->setInterpolationWorldTransform(body_->getWorldTransform());
    // Must come before the add: mass zero sets Bullet's static flag and a positive mass clears it,
    // and addRigidBody uses that flag to decide which bodies it simulates.
    applyMassProperties();
    addToBullet();
}

Vec3 RigidBody::velocity() const {
    return inWorld_ ? toVec3(body_->getLinearVelocity()) : Vec3(0.f);
}

void RigidBody::setVelocity(Vec3 velocity) {
    // The value is checked first, so a bad one is logged even when the call would have no effect.
    if (!acceptVector(velocity) || !inWorld_ || kinematic_) {
        return;
    }
    body_->setLinearVelocity(toBt(velocity));
    body_->activate(true);
}

Vec3 RigidBody::angularVelocity() const {
    return inWorld_ ? toVec3(body_->getAngularVelocity()) : Vec3(0.f);
}

void RigidBody::setAngularVelocity(Vec3 velocity) {
    if (!acceptVector(velocity) || !inWorld_ || kinematic_) {
        return;
    }
    body_->setAngularVelocity(toBt(velocity));
    body_->activate(true);
}

float RigidBody::speed() const {
    return glm::length(velocity());
}

Vec3 RigidBody::centerOfMass() const {
    return inWorld_ ? toVec3(shape_->centerOfMassFrame().getOrigin()) : centerOfMass_;
}

void RigidBody::setCenterOfMass(Vec3 local) {
    if (!acceptVector(local)) {
        return;
    }
    centerOfMassSet_ = true;
    centerOfMass_ = local;
    // Outside the world the value is only stored; enterWorld's rebuild applies it.
    if (inWorld_) {
        rebuildCompound(false);
    }
}

Vec3 RigidBody::worldCenterOfMass() const {
    if (inWorld_) {
        return toVec3(body_->getCenterOfMassPosition());
    }
    return node().position() + node().rotation() * centerOfMass_;
}

void RigidBody::movePosition(Vec3 world) {
    if (acceptVector(world)) {
        // Kept until the next syncBeforeStep, even when set outside the world; a later call
        // replaces an earlier one.
        movePosition_ = world;
        hasMovePosition_ = true;
    }
}

void RigidBody::moveRotation(Quat world) {
    if (isFinite(world) && glm::length(world) > 0.f) {
        moveRotation_ = glm::normalize(world);
        hasMoveRotation_ = true;
    } else {
        // A zero quaternion has no direction to normalize. The NaN vector is passed only to get
        // the shared one-time warning.
        acceptVector(Vec3(NAN));
    }
}

void RigidBody::setFreezeRotation(bool frozen) {
    freezeRotation_ = frozen;
    if (inWorld_) {
        body_->setAngularFactor(frozen ? 0.f : 1.f);
        // The angular factor scales only what forces and contacts add, so spin already present has
        // to be cleared separately.
        if (frozen) {
            body_->setAngularVelocity(btVector3(0, 0, 0));
        }
    }
}

void RigidBody::addForce(Vec3 worldForce) {
    if (acceptVector(worldForce) && inWorld_ && !kinematic_) {
        body_->applyCentralForce(toBt(worldForce));
        body_->activate();
    }
}

void RigidBody::addForceAtPosition(Vec3 worldForce, Vec3 worldPoint) {
    if (acceptVector(worldForce) && acceptVector(worldPoint) && inWorld_ && !kinematic_) {
        // Bullet wants the point relative to the centre of mass, in world axes. A force of 10 N
        // along z acting 0.5 m along x from the centre gives a torque of -5 N m about y.
        body_->applyForce(toBt(worldForce), toBt(worldPoint) - body_->getCenterOfMassPosition());
        body_->activate();
    }
}

void RigidBody::addTorque(Vec3 worldTorque) {
    if (acceptVector(worldTorque) && inWorld_ && !kinematic_) {
        body_->applyTorque(toBt(worldTorque));
        body_->activate();
    }
}

void RigidBody::addImpulse(Vec3 worldImpulse) {
    if (acceptVector(worldImpulse) && inWorld_ && !kinematic_) {
        body_->applyCentralImpulse(toBt(worldImpulse));
        body_->activate();
    }
}

void RigidBody::addImpulseAtPosition(Vec3 worldImpulse, Vec3 worldPoint) {
    if (acceptVector(worldImpulse) && acceptVector(worldPoint) && inWorld_ && !kinematic_) {
        body_->applyImpulse(toBt(worldImpulse),
                            toBt(worldPoint) - body_->getCenterOfMassPosition());
        body_->activate();
    }
}

Vec3 RigidBody::pointVelocity(Vec3 worldPoint) const {
    if (!inWorld_ || !isFinite(worldPoint)) {
        return Vec3(0.f);
    }
    // The sum of the centre's velocity and spin x offset: 1 m/s along x, with 2 rad/s about y and
    // a point 1 m along z, gives 3 m/s along x.
    return toVec3(
        body_->getVelocityInLocalPoint(toBt(worldPoint) - body_->getCenterOfMassPosition()));
}

bool RigidBody::isSleeping() const {
    return inWorld_ && body_->getActivationState() == ISLAND_SLEEPING;
}

void RigidBody::wakeUp() {
    if (inWorld_) {
        body_->activate(true);
    }
}

Vec3 RigidBody::position() const {
    // Read from the body, so a node moved by game code shows up here only once a step has taken
    // the move in.
    return inWorld_ ? toVec3(nodePoseOfBody().getOrigin()) : node().position();
}

Quat RigidBody::rotation() const {
    return inWorld_ ? toQuat(nodePoseOfBody().getRotation()) : node().rotation();
}

} // namespace eng
