/*
 * Turns per-axis motions and limits into a Bullet six-axis constraint and keeps the two in step.
 * Before each step the settings are cleaned into a snapshot and compared with the last one pushed;
 * a difference, or a new constraint, writes them again. Linear bounds are not written directly but
 * kept in lower_ and upper_, because the body's frame is then slid along its axes and the bounds
 * must shift with it.
 */
#include "platform/physics/ConfigurableJoint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

namespace {

constexpr int solverIterations = 40;

// A negative, infinite or NaN limit becomes 0, which holds a limited axis at its start. NaN must
// go here: it never equals itself, so sameLimit would report a change at every step.
SoftJointLimit sanitized(SoftJointLimit limit) {
    if (!std::isfinite(limit.limit) || limit.limit < 0.f) {
        limit.limit = 0.f;
    }
    limit.bounciness =
        std::isfinite(limit.bounciness) ? std::clamp(limit.bounciness, 0.f, 1.f) : 0.f;
    return limit;
}

bool sameLimit(const SoftJointLimit& a, const SoftJointLimit& b) {
    return a.limit == b.limit && a.bounciness == b.bounciness &&
           a.contactDistance == b.contactDistance;
}

} // namespace

ConfigurableJoint::Applied ConfigurableJoint::current() const {
    Applied now{};
    const JointMotion motions[6] = {xMotion,        yMotion,        zMotion,
                                    angularXMotion, angularYMotion, angularZMotion};
    const SoftJointLimit limits[6] = {linearLimit,   linearLimit,   linearLimit,
                                      angularXLimit, angularYLimit, angularZLimit};
    for (int i = 0; i < 6; ++i) {
        now.motion[i] = motions[i];
        now.limit[i] = sanitized(limits[i]);
    }
    return now;
}

std::unique_ptr<btTypedConstraint> ConfigurableJoint::makeConstraint(btRigidBody& a, btRigidBody& b,
                                                                     const btTransform& frameA,
                                                                     const btTransform& frameB) {
    auto joint = std::make_unique<btGeneric6DofSpring2Constraint>(a, b, frameA, frameB, RO_XYZ);
    // More solver passes than the world's: a rope at its limit must not stretch under a
    // heavy load hanging from a light hook.
    joint->setOverrideNumSolverIterations(solverIterations);
    // A new constraint has its frame at the anchor; an old slide would be subtracted from a frame
    // that never had it.
    slide_ = Vec3(0.f);
    return joint;
}

bool ConfigurableJoint::applySettings(btTypedConstraint& constraint, bool fresh) {
    const Applied now = current();
    bool changed = fresh;
    for (int i = 0; i < 6 && !changed; ++i) {
        changed =
            now.motion[i] != applied_.motion[i] || !sameLimit(now.limit[i], applied_.limit[i]);
    }
    if (changed) {
        pushSettings(constraint, now);
    }
    // Runs even when nothing changed, and after pushSettings because it reads the bounds stored
    // there. The slide is not reported as a change, so it wakes no body.
    followConnectedAnchor(constraint);
    return changed;
}

void ConfigurableJoint::followConnectedAnchor(btTypedConstraint& constraint) {
    auto& joint = static_cast<btGeneric6DofSpring2Constraint&>(constraint);
    btTransform frameA = joint.getFrameOffsetA();
    const btMatrix3x3& axes = frameA.getBasis();
    // Back to the anchor, then to the connected anchor's place along the non-locked axes.
    frameA.getOrigin() -= axes * btVector3(slide_.x, slide_.y, slide_.z);
    const btTransform anchorA = joint.getRigidBodyA().getCenterOfMassTransform() * frameA;
    const btTransform anchorB =
        joint.getRigidBodyB().getCenterOfMassTransform() * joint.getFrameOffsetB();
    const btVector3 offset =
        anchorA.getBasis().transpose() * (anchorB.getOrigin() - anchorA.getOrigin());
    for (int i = 0; i < 3; ++i) {
        // A limit of 0 counts as locked too. Such an axis gets no slide, so its offset stays
        // visible to the solver as an error to correct.
        const bool locked = lower_[i] == upper_[i];
        slide_[i] = locked || !std::isfinite(offset[i]) ? 0.f : offset[i];
        // With bounds -5..5 and an offset of -3 the frame moves by -3 and the limits become -2..8,
        // the same range seen from the new origin. A free axis keeps lower above upper after the
        // shift.
        joint.setLimit(i, lower_[i] - slide_[i], upper_[i] - slide_[i]);
    }
    frameA.getOrigin() += axes * btVector3(slide_.x, slide_.y, slide_.z);
    joint.setFrames(frameA, joint.getFrameOffsetB());
}

void ConfigurableJoint::pushSettings(btTypedConstraint& constraint, const Applied& now) {
    auto& joint = static_cast<btGeneric6DofSpring2Constraint&>(constraint);
    constexpr float degrees = std::numbers::pi_v<float> / 180.f;
    for (int i = 0; i < 6; ++i) {
        const bool angular = i >= 3;
        // Bullet: lo == hi locks, lo < hi limits, lo > hi frees.
        float lo = 1.f;
        float hi = -1.f;
        if (now.motion[i] == JointMotion::Locked) {
            lo = hi = 0.f;
        } else if (now.motion[i] == JointMotion::Limited) {
            // An angular Y limit of 120 is cut to 89 degrees, about 1.553 rad.
            float bound = now.limit[i].limit;
            if (angular) {
                // The middle axis of an X-Y-Z rotation cannot pass 90 degrees.
                bound = std::min(bound, i == 4 ? 89.f : 180.f) * degrees;
            }
            lo = -bound;
            hi = bound;
        }
        if (angular) {
            joint.setLimit(i, lo, hi);
        } else {
            lower_[i] = lo;
            upper_[i] = hi;
        }
        joint.setBounce(i, now.limit[i].bounciness);
    }
    applied_ = now;
}

} // namespace eng
