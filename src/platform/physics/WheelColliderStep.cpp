#include "platform/physics/WheelCollider.h"

#include "platform/core/GameObject.h"
#include "platform/math/Rotation.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RayProbe.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelSuspension.h"
#include "platform/physics/WheelTyre.h"

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {
namespace {

constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;
constexpr float kRestSpeed = 0.1f; // m/s of contact speed below which creep is pulled back
constexpr float kMaxCreep = 0.05f; // m of creep remembered at most
constexpr float kPullBack = 0.2f; // share of the creep pulled back per step

btVector3 toBullet(Vec3 v) {
    return btVector3(v.x, v.y, v.z);
}

Vec3 fromBullet(const btVector3& v) {
    return Vec3(v.x(), v.y(), v.z());
}

// Speed change at `velocityPoint` along `direction` per newton second applied at `forcePoint`.
float inverseMassAlong(const btRigidBody& body, Vec3 velocityPoint, Vec3 forcePoint,
                       Vec3 direction) {
    if (body.getInvMass() <= 0.f) {
        return 0.f;
    }
    const btVector3 d = toBullet(direction);
    const btVector3 r1 = toBullet(velocityPoint) - body.getCenterOfMassPosition();
    const btVector3 r2 = toBullet(forcePoint) - body.getCenterOfMassPosition();
    const btVector3 turn = body.getInvInertiaTensorWorld() * r2.cross(d);
    const float value = body.getInvMass() + d.dot(turn.cross(r1));
    return value > 0.f ? value : body.getInvMass();
}

// The Bullet body of a body that forces move (in the world, not kinematic), or null.
btRigidBody* movableBullet(const RigidBody* body) {
    if (body == nullptr || body->isKinematic()) {
        return nullptr;
    }
    btRigidBody* bullet = body->bullet();
    return bullet != nullptr && bullet->getInvMass() > 0.f ? bullet : nullptr;
}

} // namespace

WheelSpinInput WheelCollider::spinInput(float seconds, float scaledRadius) const {
    WheelSpinInput spin;
    spin.angularVelocity = angularVelocity_;
    spin.motorTorque = motorTorque;
    spin.brakeTorque = std::max(0.f, brakeTorque);
    spin.dampingRate = wheelDampingRate;
    spin.inertia = 0.5f * mass * scaledRadius * scaledRadius;
    spin.radius = scaledRadius;
    spin.seconds = seconds;
    return spin;
}

void WheelCollider::beforeWorldStep(float seconds) {
    const float scale = lengthScale();
    if (!settingsValid(scale) || !(seconds > 0.f)) {
        grounded_ = false;
        return;
    }
    if (body_ != nullptr) {
        stepGrounded(seconds, *body_, scale);
    } else {
        grounded_ = false;
    }
    if (!grounded_) {
        held_ = false;
        creptForward_ = creptSideways_ = 0.f;
        extension_ = suspensionDistance * scale;
        angularVelocity_ = stepWheelSpin(spinInput(seconds, radius * scale)).angularVelocity;
    }
    rollAngle_ = std::fmod(rollAngle_ + angularVelocity_ * seconds, kTwoPi);
    if (rollAngle_ < 0.f) {
        rollAngle_ += kTwoPi;
    }
}

// Ray, suspension, tyre and forces of one step; leaves grounded_ false when airborne.
void WheelCollider::stepGrounded(float seconds, RigidBody& body, float scale) {
    const float r = radius * scale;
    const float travel = suspensionDistance * scale;
    const Node& wheelNode = node();
    const Vec3 top = wheelNode.transformPoint(center);
    const Vec3 up = wheelNode.up();

    RaycastHit ray;
    grounded_ = probeRay(world_->bullet(), top, -up, travel + r, body.bullet(), ray);
    if (!grounded_) {
        return;
    }
    btRigidBody& bullet = *body.bullet();
    const bool inputsChanged = center != lastCenter_ || steerAngle != lastSteer_;
    lastCenter_ = center;
    lastSteer_ = steerAngle;
    if (body.isSleeping() && (motorTorque != 0.f || inputsChanged)) {
        body.wakeUp();
    }

    // Contact frame: the steered forward laid into the ground plane.
    const Vec3 normal = ray.normal;
    const Vec3 steered = angleAxis(steerAngle, up) * wheelNode.forward();
    Vec3 forward = steered - normal * glm::dot(steered, normal);
    const float forwardLength = glm::length(forward);
    forward = forwardLength > 1e-4f ? forward / forwardLength : Vec3(0.f);
    const Vec3 sideways = glm::cross(normal, forward);
    const Vec3 contact = ray.point;
    const Vec3 applyAt = contact + up * (forceAppPointDistance * scale);

    btRigidBody* ground = movableBullet(ray.body);
    Vec3 velocity = body.pointVelocity(contact);
    if (ray.body != nullptr && ray.body->bullet() != nullptr) {
        velocity -= ray.body->pointVelocity(contact);
    }

    // Suspension.
    const int wheelCount = std::max(1, wheelsOnBody_);
    extension_ = std::clamp(ray.distance - r, 0.f, travel);
    WheelSuspensionInput suspension;
    suspension.compression = travel - (ray.distance - r);
    const float upAlongNormal = glm::dot(normal, up);
    suspension.compressionSpeed =
        upAlongNormal > 0.1f ? -glm::dot(velocity, normal) / upAlongNormal : 0.f;
    suspension.travel = travel;
    suspension.spring = suspensionSpring.spring;
    suspension.damper = suspensionSpring.damper;
    suspension.targetPosition = suspensionSpring.targetPosition;
    suspension.sprungMass =
        bullet.getInvMass() > 0.f ? 1.f / bullet.getInvMass() / wheelCount : 0.f;
    suspension.gravity = std::max(0.f, -glm::dot(fromBullet(bullet.getGravity()), up));
    suspension.seconds = seconds;
    const float load = wheelSuspensionForce(suspension);

    // Tyre. The stopping forces are shared between the body's wheels and aim at the contact
    // speed at the end of the step, so they also take up the pull of gravity along the ground.
    // Near rest they also pull the contact back by a share of the distance it crept since it
    // stopped (a held wheel on a slope stays put instead of creeping).
    const Vec3 gravity = fromBullet(bullet.getGravity());
    const Vec3 coming = velocity + (gravity - normal * glm::dot(gravity, normal)) * seconds;
    const float forwardSpeed = glm::dot(velocity, forward);
    const float sidewaysSpeed = glm::dot(velocity, sideways);
    const bool atRest = std::hypot(forwardSpeed, sidewaysSpeed) < kRestSpeed;
    creptSideways_ =
        atRest ? std::clamp(creptSideways_ + sidewaysSpeed * seconds, -kMaxCreep, kMaxCreep) : 0.f;
    creptForward_ = atRest && held_
                        ? std::clamp(creptForward_ + forwardSpeed * seconds, -kMaxCreep, kMaxCreep)
                        : 0.f;
    const auto inverseMass = [&](Vec3 direction) {
        float value = inverseMassAlong(bullet, contact, applyAt, direction);
        if (ground != nullptr) {
            value += inverseMassAlong(*ground, contact, contact, direction);
        }
        return value * static_cast<float>(wheelCount);
    };
    WheelTyreInput tyre;
    tyre.spin = spinInput(seconds, r);
    tyre.spin.grounded = true;
    tyre.spin.contactSpeed = glm::dot(coming, forward) + kPullBack * creptForward_ / seconds;
    tyre.spin.inverseMass = inverseMass(forward);
    tyre.sidewaysSpeed = glm::dot(coming, sideways) + kPullBack * creptSideways_ / seconds;
    tyre.inverseMassSideways = inverseMass(sideways);
    tyre.normalLoad = load;
    tyre.forwardFriction = forwardFriction;
    tyre.sidewaysFriction = sidewaysFriction;
    const WheelTyreResult result = stepWheelTyre(tyre);
    angularVelocity_ = result.spin.angularVelocity;
    held_ = result.spin.locked;
    if (!held_) {
        creptForward_ = 0.f;
    }
    if (result.sidewaysSliding) {
        creptSideways_ = 0.f;
    }

    // Forces: on the body, and the reaction on a dynamic ground body.
    const Vec3 force =
        normal * load + forward * result.spin.force + sideways * result.sidewaysForce;
    if (!body.isSleeping()) {
        body.addForceAtPosition(force, applyAt);
        if (ground != nullptr) {
            ray.body->wakeUp();
            ray.body->addForceAtPosition(-force, contact);
        }
    }

    hit_.point = contact;
    hit_.normal = normal;
    hit_.forwardDir = forward;
    hit_.sidewaysDir = sideways;
    hit_.force = load;
    hit_.forwardSlip = result.forwardSlip;
    hit_.sidewaysSlip = result.sidewaysSlip;
    hit_.collider = ray.collider;
}

} // namespace eng
