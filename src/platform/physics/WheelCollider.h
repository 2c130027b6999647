#pragma once

#include "platform/core/Component.h"
#include "platform/math/Types.h"
#include "platform/physics/PhysicsStepListener.h"
#include "platform/physics/WheelFrictionCurve.h"
#include "platform/physics/WheelHit.h"
#include "platform/physics/WheelSpin.h"

namespace eng {

class PhysicsWorld;
class RigidBody;

// The suspension spring of a wheel (see WheelSuspension.h for the force law).
struct JointSpring {
    float spring = 35000.f; // N/m
    float damper = 4500.f; // N s/m
    float targetPosition = 0.5f; // rest point along the travel: 0 fully extended, 1 compressed
};

// A ray-cast wheel on the RigidBody of its object or nearest ancestor. Each physics step it
// casts a ray from the suspension top (`center` on this node) down the node's -up axis for
// suspensionDistance + radius, pushes the body up with its suspension at the contact, turns
// its spin under motor torque, brake torque, bearing damping and the tyre's reaction, and
// applies the tyre forces; a dynamic ground body gets the opposite forces. The node's axes are
// the wheel's: +Y up the suspension, +Z forward, +X the axle (to the right); put the node
// upright on the body. Lengths (radius, suspensionDistance, forceAppPointDistance) scale with
// the node's lossy scale y.
//
// The suspension carries an equal share of the body's mass (mass / enabled wheels on the body)
// at targetPosition and springs about it (WheelSuspension.h); the tyre maps forward and sideways
// slip through the friction curves inside a friction ellipse and holds like static friction
// near rest (WheelTyre.h, WheelSpin.h).
//
// Settings are read every step and may change at run time. Bad settings (radius or mass not
// positive, a negative suspensionDistance, spring or damping, any non-number such as a NaN
// torque or steer angle) log one line and make the wheel do nothing (no forces, no spin, not
// grounded) until they are fixed. Negative brake torque reads as 0. Main thread only;
// registered with its engine's world while enabled, which keeps the body it pushes (found again
// when the hierarchy above the wheel changes or a body enters or leaves the world).
class WheelCollider : public Component, public PhysicsStepListener {
  public:
    ~WheelCollider() override;

    float mass = 20.f; // kg; with radius it gives the spin inertia 0.5 x mass x radius^2
    float radius = 0.5f; // m
    float wheelDampingRate = 0.25f; // N m per rad/s of spin
    float suspensionDistance = 0.3f; // m of travel
    // Tyre and suspension forces act this far above the contact point along the suspension
    // (m); raise it towards the centre of mass to reduce body roll.
    float forceAppPointDistance = 0.f;
    Vec3 center{0.f}; // suspension top, local to the node; movable at run time
    JointSpring suspensionSpring;
    WheelFrictionCurve forwardFriction;
    WheelFrictionCurve sidewaysFriction{0.2f, 1.f, 0.5f, 0.75f, 1.f};
    // Degrees about the node's up axis; positive turns the wheel's forward from +Z to +X.
    float steerAngle = 0.f;
    float motorTorque = 0.f; // N m, positive drives forward
    float brakeTorque = 0.f; // N m, >= 0

    // Revolutions per minute of the wheel's spin, positive rolling forward.
    float rpm() const;
    // True when the last step's ray found ground within reach.
    bool isGrounded() const { return grounded_; }
    // The last step's contact; false (and `hit` untouched) while airborne.
    bool getGroundHit(WheelHit& hit) const;
    // The wheel's centre on its suspension (at the contact + radius, or hanging at full travel
    // while airborne) and its rotation: node rotation x steer x roll about the axle.
    void getWorldPose(Vec3& position, Quat& rotation) const;
    // The centre alone, as getWorldPose gives it: where a wheel mesh sits.
    Vec3 worldCenter() const;
    // The RigidBody on this object or the nearest ancestor, or null.
    RigidBody* attachedBody() const;

    void onEnable() override;
    void onDisable() override;
    void beforeWorldStep(float seconds) override;

  private:
    friend class PhysicsWorld;

    void leaveWorld();
    // Finds the body again when the hierarchy or the world's bodies changed; true if it did.
    bool refreshBody();
    bool settingsValid(float lengthScale);
    WheelSpinInput spinInput(float seconds, float scaledRadius) const;
    void stepGrounded(float seconds, RigidBody& body, float scale);
    float lengthScale() const;

    float angularVelocity_ = 0.f; // rad/s
    float rollAngle_ = 0.f; // rad, in [0, 2 pi)
    float extension_ = -1.f; // m of the suspension now; < 0 before the first step
    bool grounded_ = false;
    bool held_ = false; // the brake held the wheel in the last step
    float creptForward_ = 0.f; // m the contact crept since coming to rest, while held
    float creptSideways_ = 0.f;
    bool badSettingsLogged_ = false;
    PhysicsWorld* world_ = nullptr; // while enabled
    // The attached body while it is in the world, else null; kept by refreshBody.
    RigidBody* body_ = nullptr;
    int wheelsOnBody_ = 1; // enabled wheels on body_, counted by the world
    unsigned long long seenHierarchy_ = 0;
    unsigned long long seenBodies_ = 0;
    Vec3 lastCenter_{0.f};
    float lastSteer_ = 0.f;
    WheelHit hit_;
};

} // namespace eng
