/*
 * Builds a Bullet fixed constraint from the two frames that Joint works out, with its own solver
 * pass count.
 */
#include "platform/physics/FixedJoint.h"

#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>

#include <algorithm>

namespace eng {

std::unique_ptr<btTypedConstraint> FixedJoint::makeConstraint(btRigidBody& a, btRigidBody& b,
                                                              const btTransform& frameA,
                                                              const btTransform& frameB) {
    auto joint = std::make_unique<btFixedConstraint>(a, b, frameA, frameB);
    // Read only here, so a new count acts when the constraint is next made; 0 or less becomes 1.
    joint->setOverrideNumSolverIterations(std::max(1, solverIterations));
    return joint;
}

} // namespace eng
