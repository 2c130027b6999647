#pragma once

#include "platform/physics/Joint.h"
#include "platform/physics/JointMotion.h"

namespace eng {

// A joint with each of the six axes (in the body's local frame at the anchor) locked,
// limited or free; all free when created. Limited linear axes move in
// [-linearLimit.limit, +linearLimit.limit] about their starting offset; limited angular
// axes likewise with their angular limits (degrees; Y at most 90). Every setting may change
// at any time and applies from the next physics step.
//
// A load on a rope: linear X and Z locked, Y limited with the rope length, angular Y locked:
// the body hangs at the limit below the anchor's starting point, swings, and goes lower when
// the limit grows.
class ConfigurableJoint final : public Joint {
  public:
    Vec3 anchor{0.f}; // in the body's node frame
    JointMotion xMotion = JointMotion::Free;
    JointMotion yMotion = JointMotion::Free;
    JointMotion zMotion = JointMotion::Free;
    JointMotion angularXMotion = JointMotion::Free;
    JointMotion angularYMotion = JointMotion::Free;
    JointMotion angularZMotion = JointMotion::Free;
    SoftJointLimit linearLimit;
    SoftJointLimit angularXLimit;
    SoftJointLimit angularYLimit;
    SoftJointLimit angularZLimit;

  protected:
    Vec3 anchorPoint() const override { return anchor; }
    std::unique_ptr<btTypedConstraint> makeConstraint(btRigidBody& a, btRigidBody& b,
                                                      const btTransform& frameA,
                                                      const btTransform& frameB) override;
    bool applySettings(btTypedConstraint& constraint, bool fresh) override;

  private:
    struct Applied {
        JointMotion motion[6];
        SoftJointLimit limit[6];
    };
    Applied current() const;
    // Bullet measures the linear axes from the anchor on the body, but its rows turn the body
    // about that anchor only: far from the anchor (a long rope) the correction over-turns the
    // body every step and it spins up. So the body's frame is slid along its non-locked linear
    // axes to the connected anchor before every step, and the linear bounds shifted back by
    // the same offset: the bounds stay the same, the rows turn the body about the right point.
    void followConnectedAnchor(btTypedConstraint& constraint);
    void pushSettings(btTypedConstraint& constraint, const Applied& now);

    Applied applied_{};
    float lower_[3] = {1.f, 1.f, 1.f}; // linear bounds about the anchor (lower > upper: free)
    float upper_[3] = {-1.f, -1.f, -1.f};
    Vec3 slide_{0.f}; // of the body's frame from the anchor, along its axes, m
};

} // namespace eng
