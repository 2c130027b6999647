/*
 * Keeps a wheel registered with its physics world while enabled, tracks the body it pushes, and
 * answers queries about spin, contact and pose from the state the last step left behind. Enabling
 * sets the world and body; disabling and destruction both clear them through leaveWorld.
 * settingsValid decides whether a step may use the public settings.
 */
#include "platform/physics/WheelCollider.h"

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/math/Rotation.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace eng {
namespace {

constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;

bool finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

float WheelCollider::rpm() const {
    // One turn is 2 pi radians, so 2 pi rad/s gives 60.
    return angularVelocity_ * 60.f / kTwoPi;
}

bool WheelCollider::getGroundHit(WheelHit& hit) const {
    if (!grounded_) {
        return false;
    }
    hit = hit_;
    return true;
}

void WheelCollider::getWorldPose(Vec3& position, Quat& rotation) const {
    position = worldCenter();
    // Applied right to left: roll about the axle, then steer about up, then the node's rotation.
    // Steer is in degrees, roll in radians.
    rotation = node().rotation() * angleAxis(steerAngle, Vec3(0.f, 1.f, 0.f)) *
               glm::angleAxis(rollAngle_, Vec3(1.f, 0.f, 0.f));
}

Vec3 WheelCollider::worldCenter() const {
    const Node& wheelNode = node();
    const float travel = std::max(0.f, suspensionDistance * lengthScale());
    // A negative extension means no step has set it yet, so the wheel hangs at full travel.
    // Otherwise travel is the cap: if it was shortened to 0.3 since the last step, a stored 0.4
    // reads as 0.3.
    const float extension = extension_ < 0.f ? travel : std::min(extension_, travel);
    return wheelNode.transformPoint(center) - wheelNode.up() * extension;
}

RigidBody* WheelCollider::attachedBody() const {
    return object().getComponentInParent<RigidBody>();
}

void WheelCollider::onEnable() {
    if (world_ != nullptr) {
        return;
    }
    world_ = &PhysicsWorld::of(engine());
    world_->addListener(*this);
    world_->addWheel(*this);
    // Noting both stamps here lets refreshBody skip the search until one of them changes.
    seenHierarchy_ = node().hierarchyStamp();
    seenBodies_ = world_->bodiesStamp();
    RigidBody* body = attachedBody();
    body_ = body != nullptr && body->bullet() != nullptr ? body : nullptr;
}

WheelCollider::~WheelCollider() {
    leaveWorld();
}

void WheelCollider::onDisable() {
    leaveWorld();
}

void WheelCollider::leaveWorld() {
    // Lets the destructor follow onDisable without unregistering twice.
    if (world_ == nullptr) {
        return;
    }
    world_->removeListener(*this);
    world_->removeWheel(*this);
    world_ = nullptr;
    body_ = nullptr;
    // Makes getGroundHit return false while disabled; spin and roll angle are kept.
    grounded_ = false;
}

bool WheelCollider::refreshBody() {
    const unsigned long long hierarchy = node().hierarchyStamp();
    // Needs world_ to be set. A changed stamp only triggers a new search; the result is true only
    // when the body pointer differs.
    if (hierarchy == seenHierarchy_ && world_->bodiesStamp() == seenBodies_) {
        return false;
    }
    seenHierarchy_ = hierarchy;
    seenBodies_ = world_->bodiesStamp();
    RigidBody* body = attachedBody();
    body = body != nullptr && body->bullet() != nullptr ? body : nullptr;
    const bool changed = body != body_;
    body_ = body;
    return changed;
}

float WheelCollider::lengthScale() const {
    return std::fabs(node().lossyScale().y);
}

bool WheelCollider::settingsValid(float scale) {
    const char* problem = nullptr;
    // The negated comparison catches NaN; infinity passes it and needs isfinite.
    if (!(radius > 0.f) || !std::isfinite(radius)) {
        problem = "radius must be a positive number";
    } else if (!(mass > 0.f) || !std::isfinite(mass)) {
        problem = "mass must be a positive number";
    } else if (!(suspensionDistance >= 0.f) || !std::isfinite(suspensionDistance)) {
        problem = "suspensionDistance must be a number >= 0";
    } else if (!std::isfinite(motorTorque) || !std::isfinite(brakeTorque) ||
               !std::isfinite(steerAngle)) {
        problem = "motorTorque, brakeTorque and steerAngle must be numbers";
    } else if (!(wheelDampingRate >= 0.f) || !(suspensionSpring.spring >= 0.f) ||
               !(suspensionSpring.damper >= 0.f) || !std::isfinite(wheelDampingRate) ||
               !std::isfinite(suspensionSpring.spring) || !std::isfinite(suspensionSpring.damper) ||
               !std::isfinite(suspensionSpring.targetPosition)) {
        problem = "wheelDampingRate and suspensionSpring must be numbers >= 0";
    } else if (!finite(center) || !std::isfinite(forceAppPointDistance) || !(scale > 0.f) ||
               !std::isfinite(scale)) {
        problem = "center, forceAppPointDistance and the node's scale must be finite";
    }
    if (problem == nullptr) {
        badSettingsLogged_ = false;
        return true;
    }
    // Logs once per bad spell: the flag resets only when all settings pass, so a different problem
    // arising meanwhile is not logged.
    if (!badSettingsLogged_) {
        logWarning("WheelCollider on '" + object().name() + "': " + problem +
                   "; the wheel is idle");
        badSettingsLogged_ = true;
    }
    return false;
}

} // namespace eng
