/*
 * Builds a truck from one rigid body with a chassis box and six wheel colliders on child objects,
 * keeping pointers for later calls. drive() chooses torques from the speed at that moment, so
 * holding a speed takes repeated calls.
 */
#include "SixWheelTruck.h"

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"

namespace bench {

SixWheelTruck::SixWheelTruck(eng::Engine& engine, eng::Vec3 position, float steerAngle) {
    object_ = &engine.createObject("truck");
    object_->node().setPosition(position);
    body_ = &object_->addComponent<eng::RigidBody>();
    body_->mass = 8000.f;
    auto& chassis = object_->addComponent<eng::BoxCollider>();
    chassis.size = eng::Vec3(2.4f, 1.f, 8.f);
    chassis.center = eng::Vec3(0.f, 0.6f, 0.f); // well clear of the ground: only wheels touch
    const std::array<float, 3> axles = {3.f, -1.5f, -3.f};
    for (int i = 0; i < 6; ++i) {
        eng::GameObject& mount = engine.createObject("wheel", &object_->node());
        // Even i is left, odd is right, and i / 2 picks the axle: i = 3 gives x = 1.1, z = -1.5.
        mount.node().setLocalPosition(eng::Vec3(i % 2 == 0 ? -1.1f : 1.1f, 0.f, axles[i / 2]));
        eng::WheelCollider& wheel = mount.addComponent<eng::WheelCollider>();
        wheel.radius = 0.5f;
        wheel.mass = 60.f;
        wheel.suspensionSpring = {120000.f, 12000.f, 0.5f};
        wheels_[i] = &wheel;
    }
    wheels_[0]->steerAngle = wheels_[1]->steerAngle = steerAngle;
}

void SixWheelTruck::drive(float speed) {
    const bool fast = body_->speed() > speed;
    for (int i = 2; i < 6; ++i) {
        // Both torques are set on each call, so motor and brake never work together; at exactly
        // `speed` the motor stays on.
        wheels_[i]->motorTorque = fast ? 0.f : 2500.f;
        wheels_[i]->brakeTorque = fast ? 400.f : 0.f;
    }
}

int SixWheelTruck::groundedWheels() const {
    int grounded = 0;
    for (const eng::WheelCollider* wheel : wheels_) {
        grounded += wheel->isGrounded() ? 1 : 0;
    }
    return grounded;
}

} // namespace bench
