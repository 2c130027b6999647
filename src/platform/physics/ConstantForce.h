#pragma once

#include "platform/core/Component.h"
#include "platform/math/Types.h"
#include "platform/physics/PhysicsStepListener.h"

namespace eng {

// Pushes the RigidBody on its object with a force (and torque) in world axes at every
// physics step while enabled. Without a RigidBody it does nothing.
class ConstantForce final : public Component, public PhysicsStepListener {
  public:
    ~ConstantForce() override;

    Vec3 force{0.f}; // N, world axes, at the centre of mass
    Vec3 torque{0.f}; // N m, world axes

    void onEnable() override;
    void onDisable() override;
    void beforeWorldStep(float seconds) override;

  private:
    bool listening_ = false;
};

} // namespace eng
