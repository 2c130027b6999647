#pragma once

#include "platform/physics/Joint.h"

namespace eng {

// Holds the body in its starting pose relative to connectedBody (or to the world).
class FixedJoint final : public Joint {
  public:
    // Solver iterations for this joint alone; more keeps a heavy load from sagging.
    int solverIterations = 40;

  protected:
    std::unique_ptr<btTypedConstraint> makeConstraint(btRigidBody& a, btRigidBody& b,
                                                      const btTransform& frameA,
                                                      const btTransform& frameB) override;
};

} // namespace eng
