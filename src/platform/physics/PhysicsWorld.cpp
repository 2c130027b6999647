/*
 * Owns the Bullet world and drives each physics step for the bodies, colliders, joints, wheels and
 * listeners registered with it. A step carries game-side changes into Bullet, runs the listeners,
 * advances the simulation once, writes poses back to the nodes and then updates the triggers. The
 * registration lists hold plain pointers, so a component has to leave before it is destroyed. The
 * lookups lead from Bullet objects back to components through the mark and user pointer set on
 * each object.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/physics/BodyShape.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/CollisionGroups.h"
#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsStepListener.h"
#include "platform/physics/RayProbe.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/TriggerTracker.h"
#include "platform/physics/WheelCollider.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

namespace eng {

using namespace bulletmath;

namespace {
// Nested bodies: rewriting children after their parents settles within this many passes.
constexpr int maxRewritePasses = 8;

// Wakes the body behind each broadphase proxy it is given. Static colliders and triggers carry
// other marks, so bodyOf returns null for them and they are passed over.
class WakeBodies : public btBroadphaseAabbCallback {
  public:
    bool process(const btBroadphaseProxy* proxy) override {
        if (RigidBody* body = PhysicsWorld::bodyOf(
                static_cast<const btCollisionObject*>(proxy->m_clientObject))) {
            body->wakeUp();
        }
        return true;
    }
};
} // namespace

// The Bullet world keeps pointers to the configuration, dispatcher, broadphase and solver, so all
// four must exist before it and outlive it.
PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), configuration_.get())),
      triggers_(std::make_unique<TriggerTracker>()) {
    world_->setGravity(btVector3(0.f, -9.81f, 0.f));
    listeners_.reserve(32);
    bodies_.reserve(64);
    colliders_.reserve(128);
    joints_.reserve(16);
    wheels_.reserve(32);
}

PhysicsWorld::~PhysicsWorld() {
    // Components leave when their objects go, which the engine does first; whatever is
    // still here is taken out so that Bullet frees nothing it does not own.
    for (int i = world_->getNumConstraints() - 1; i >= 0; --i) {
        // Counting down keeps the index valid while the array shrinks. Constraints go before the
        // bodies they refer to.
        world_->removeConstraint(world_->getConstraint(i));
    }
    while (world_->getNumCollisionObjects() > 0) {
        world_->removeCollisionObject(world_->getCollisionObjectArray()[0]);
    }
}

// The first call for an engine installs the world; later calls find it. The reference is taken
// before the move, which leaves the local pointer empty.
PhysicsWorld& PhysicsWorld::of(Engine& engine) {
    if (auto* existing = dynamic_cast<PhysicsWorld*>(engine.physics())) {
        return *existing;
    }
    auto world = std::make_unique<PhysicsWorld>();
    PhysicsWorld& installed = *world;
    engine.setPhysics(std::move(world));
    return installed;
}

Vec3 PhysicsWorld::gravity() const {
    return toVec3(world_->getGravity());
}

void PhysicsWorld::setGravity(Vec3 gravity) {
    if (!isFinite(gravity)) {
        logWarning("PhysicsWorld: gravity that is not a number ignored");
        return;
    }
    world_->setGravity(toBt(gravity));
    for (RigidBody* body : bodies_) {
        body->wakeUp();
    }
}

int PhysicsWorld::solverIterations() const {
    return world_->getSolverInfo().m_numIterations;
}

void PhysicsWorld::setSolverIterations(int iterations) {
    world_->getSolverInfo().m_numIterations = std::max(1, iterations);
}

// --- the step -------------------------------------------------------------------------------

void PhysicsWorld::step(float seconds) {
    // Written as a negated comparison so that NaN is refused along with zero and negative lengths.
    if (!(seconds > 0.f) || !std::isfinite(seconds)) {
        return;
    }
    // While this is set, removeListener empties slots instead of erasing them, so the loop in
    // runListeners keeps its positions.
    stepping_ = true;
    syncBeforeStep();
    refreshWheels();
    runListeners(seconds);
    // With zero substeps Bullet makes exactly one step of the given length, instead of collecting
    // time and interpolating poses.
    world_->stepSimulation(seconds, 0, seconds);
    syncAfterStep();
    ++stepCount_;
    triggers_->update(*dispatcher_);
    stepping_ = false;
}

void PhysicsWorld::runListeners(float seconds) {
    const std::size_t count = listeners_.size(); // listeners added now run from the next step
    for (std::size_t i = 0; i < count; ++i) {
        // Indexing stays valid if a listener adds another and the vector reallocates. If the first
        // of three listeners removes the third, that slot is null and is skipped in this same
        // step; the sweep below then leaves two.
        if (PhysicsStepListener* listener = listeners_[i]) {
            listener->beforeWorldStep(seconds);
        }
    }
    if (listenersRemoved_) {
        listenersRemoved_ = false;
        std::erase(listeners_, nullptr);
    }
}

void PhysicsWorld::syncBeforeStep() {
    // Sizes, centres and trigger flags changed by game code.
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        if (colliders_[i]->settingsChanged()) {
            colliders_[i]->rebuildAndAttach();
        }
    }
    // Bodies: settings, poses set by game code, kinematic moves.
    for (RigidBody* body : bodies_) {
        body->syncBeforeStep();
    }
    // Static colliders and triggers follow their nodes.
    for (Collider* collider : colliders_) {
        collider->placeOwnObject(false);
    }
    // Joints come last: they read the bodies as synced above, and one whose constraint was dropped
    // by a shape change can make it again within this step.
    for (Joint* joint : joints_) {
        joint->syncBeforeStep();
    }
}

void PhysicsWorld::syncAfterStep() {
    for (RigidBody* body : bodies_) {
        body->finishKinematicMove();
        body->writeNodePose();
    }
    // Writing a body's node moves the nodes below it. Dynamic bodies down there keep their
    // simulated poses; kinematic ones follow their nodes at the next step.
    for (int pass = 0; pass < maxRewritePasses; ++pass) {
        bool again = false;
        for (RigidBody* body : bodies_) {
            const unsigned long long stamp = body->node().poseStamp();
            // A body that wrote its node compares with the stamp of that write; a dynamic body
            // that wrote nothing compares with its last known stamp. If a child is listed before
            // its parent, the parent's write changes the child's stamp: the first pass rewrites
            // the child, the second finds nothing and the loop ends.
            const bool moved = body->wrote_ ? stamp != body->writtenStamp_
                                            : !body->kinematic_ && stamp != body->poseStamp_;
            if (moved) {
                body->writeNode();
                again = true;
            }
        }
        if (!again) {
            break;
        }
    }
    for (RigidBody* body : bodies_) {
        if (body->wrote_) {
            // Taken after the last rewrite, so that a body which writes nothing in a later step is
            // compared with its final stamp.
            body->poseStamp_ = body->node().poseStamp();
        }
    }
}

// --- listeners ------------------------------------------------------------------------------

void PhysicsWorld::addListener(PhysicsStepListener& listener) {
    // A listener removed and added again while the listeners run finds only an empty slot, so it
    // joins at the end and next runs in the following step.
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) {
        listeners_.push_back(&listener);
    }
}

void PhysicsWorld::removeListener(PhysicsStepListener& listener) {
    const auto found = std::find(listeners_.begin(), listeners_.end(), &listener);
    if (found == listeners_.end()) {
        return;
    }
    if (stepping_) {
        *found = nullptr;
        // A slot emptied after this step's sweep stays null until the next runListeners, which
        // skips it and then erases it.
        listenersRemoved_ = true;
    } else {
        listeners_.erase(found);
    }
}

// --- registration ---------------------------------------------------------------------------

void PhysicsWorld::addBody(RigidBody& body) {
    bodies_.push_back(&body);
    ++bodiesStamp_;
}

void PhysicsWorld::removeBody(RigidBody& body) {
    std::erase(bodies_, &body);
    ++bodiesStamp_;
    // The joints lose their constraints but keep their anchors, so they are made again if the body
    // returns. bodyDestroyed is the final case, where a joint to that partner counts as broken.
    for (Joint* joint : joints_) {
        joint->dropIfUses(body);
    }
}

void PhysicsWorld::bodyDestroyed(RigidBody& body) {
    for (Joint* joint : joints_) {
        joint->connectedDestroyed(body);
    }
}

void PhysicsWorld::bodyShapeChanged(RigidBody& body) {
    for (Joint* joint : joints_) {
        joint->dropIfUses(body);
    }
}

// Walks the nodes depth first with an explicit stack. Nodes of nested bodies are visited too; each
// collider settles its own attachment. The stack is a member that keeps its storage between calls,
// so refreshAttachment must not lead back into this method.
void PhysicsWorld::refreshCollidersUnder(RigidBody& body) {
    subtreeWalk_.clear();
    subtreeWalk_.push_back(&body.node());
    while (!subtreeWalk_.empty()) {
        Node& node = *subtreeWalk_.back();
        subtreeWalk_.pop_back();
        for (const auto& component : node.object().components()) {
            if (auto* collider = dynamic_cast<Collider*>(component.get())) {
                collider->refreshAttachment();
            }
        }
        const auto children = node.children();
        // Pushed in reverse so that the first child is popped first: with children A and B, and A1
        // under A, the order is A, A1, B.
        subtreeWalk_.insert(subtreeWalk_.end(), children.rbegin(), children.rend());
    }
}

void PhysicsWorld::releaseCollidersOf(RigidBody& body, std::vector<Collider*>& members) {
    for (Collider* collider : members) {
        collider->body_ = nullptr; // the body has let go of its compound already
        collider->refreshAttachment();
    }
    // Copied because a trigger that attaches elsewhere may change body.carried_ during the loop.
    const std::vector<Collider*> carried = body.carried_;
    for (Collider* trigger : carried) {
        trigger->refreshAttachment();
    }
}

void PhysicsWorld::addCollider(Collider& collider) {
    colliders_.push_back(&collider);
    // world_ is set before the rebuild and cleared only after the detach, so the collider can
    // reach its world during both. knownWorld_ is not cleared on removal.
    collider.world_ = this;
    collider.knownWorld_ = this;
    collider.rebuildAndAttach();
}

void PhysicsWorld::removeCollider(Collider& collider) {
    std::erase(colliders_, &collider);
    collider.detach();
    triggers_->colliderRemoved(collider);
    collider.world_ = nullptr;
}

void PhysicsWorld::addJoint(Joint& joint) {
    // A disabled joint stays listed, so enabling it again arrives here a second time and must not
    // add a duplicate.
    if (std::find(joints_.begin(), joints_.end(), &joint) == joints_.end()) {
        joints_.push_back(&joint);
    }
}

void PhysicsWorld::removeJoint(Joint& joint) {
    joint.drop();
    std::erase(joints_, &joint);
}

void PhysicsWorld::wakeBodiesIn(const btVector3& min, const btVector3& max) {
    // The test compares bounding boxes only, so a body close to the region may be woken without
    // touching it.
    WakeBodies wake;
    broadphase_->aabbTest(min, max, wake);
}

// --- wheels -------------------------------------------------------------------------------

void PhysicsWorld::addWheel(WheelCollider& wheel) {
    wheels_.push_back(&wheel);
    wheelsChanged_ = true;
}

void PhysicsWorld::removeWheel(WheelCollider& wheel) {
    std::erase(wheels_, &wheel);
    wheelsChanged_ = true;
}

void PhysicsWorld::refreshWheels() {
    for (std::size_t i = 0; i < wheels_.size(); ++i) {
        // The compound assignment does not short-circuit: each wheel refreshes its body even after
        // a change has been found.
        wheelsChanged_ |= wheels_[i]->refreshBody();
    }
    if (!wheelsChanged_) {
        return;
    }
    wheelsChanged_ = false;
    // Counted only after all wheels have refreshed, since a count taken earlier could use an
    // outdated body. Four wheels on one body each get 4; a wheel without a body gets 0. Each count
    // scans the whole list, so this runs only after a change.
    for (WheelCollider* wheel : wheels_) {
        wheel->wheelsOnBody_ = wheel->body_ != nullptr ? wheelCountOn(*wheel->body_) : 0;
    }
}

int PhysicsWorld::wheelCountOn(const RigidBody& body) const {
    int count = 0;
    for (const WheelCollider* wheel : wheels_) {
        count += wheel->body_ == &body ? 1 : 0;
    }
    return count;
}

// --- lookups --------------------------------------------------------------------------------

Collider* PhysicsWorld::colliderOf(const btCollisionObject* object, int childShapeIndex) {
    if (object == nullptr) {
        return nullptr;
    }
    // The mark decides what the user pointer holds: a RigidBody for BodyMark, a Collider for the
    // static and trigger marks. For a body the collider is therefore found on the child shape of
    // its compound.
    switch (object->getUserIndex()) {
    case collision::BodyMark: {
        const btCollisionShape* shape = object->getCollisionShape();
        if (shape == nullptr || !shape->isCompound()) {
            return nullptr;
        }
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        const int count = compound->getNumChildShapes();
        if (childShapeIndex < 0 || childShapeIndex >= count) {
            // An index outside the compound is settled only when there is no doubt: -1 with one
            // child gives child 0, but with three children the result is null.
            childShapeIndex = count == 1 ? 0 : -1;
        }
        if (childShapeIndex < 0) {
            return nullptr;
        }
        return static_cast<Collider*>(compound->getChildShape(childShapeIndex)->getUserPointer());
    }
    case collision::StaticMark:
    case collision::TriggerMark:
        return static_cast<Collider*>(object->getUserPointer());
    default:
        return nullptr;
    }
}

RigidBody* PhysicsWorld::bodyOf(const btCollisionObject* object) {
    // The mark must be checked before the cast, because under the other marks the same pointer
    // leads to a Collider.
    if (object == nullptr || object->getUserIndex() != collision::BodyMark) {
        return nullptr;
    }
    return static_cast<RigidBody*>(object->getUserPointer());
}

// --- ray casts ------------------------------------------------------------------------------

bool PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit,
                           const RigidBody* ignore) const {
    const float length = glm::length(direction);
    // The negated comparisons also refuse NaN. Every refusal here returns before hit is written.
    if (!isFinite(origin) || !(length > 0.f) || !std::isfinite(length) || !(maxDistance > 0.f)) {
        return false;
    }
    // An infinite distance is allowed and becomes 1e6, as the ray needs a finite end point. The
    // direction is divided by its length, so (0, -2, 0) casts as (0, -1, 0) and does not stretch
    // the reach.
    const float reach = std::isfinite(maxDistance) ? maxDistance : 1e6f;
    return probeRay(*world_, origin, direction / length, reach,
                    ignore != nullptr ? ignore->bullet() : nullptr, hit);
}

} // namespace eng
