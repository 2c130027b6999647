/*
 * Adds a set force and torque to the RigidBody beside it before each world step, registered as a
 * step listener from onEnable until onDisable or destruction.
 */
#include "platform/physics/ConstantForce.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

namespace eng {

ConstantForce::~ConstantForce() {
    // PhysicsWorld::of installs a world when there is none, so it is asked only while still
    // registered.
    if (listening_) {
        PhysicsWorld::of(engine()).removeListener(*this);
    }
}

void ConstantForce::onEnable() {
    PhysicsWorld::of(engine()).addListener(*this);
    listening_ = true;
}

void ConstantForce::onDisable() {
    PhysicsWorld::of(engine()).removeListener(*this);
    listening_ = false;
}

void ConstantForce::beforeWorldStep(float /*seconds*/) {
    RigidBody* body = object().getComponent<RigidBody>();
    if (body == nullptr || body->isKinematic()) {
        return;
    }
    if (force != Vec3(0.f)) {
        body->addForce(force);
    }
    if (torque != Vec3(0.f)) {
        body->addTorque(torque);
    }
}

} // namespace eng
