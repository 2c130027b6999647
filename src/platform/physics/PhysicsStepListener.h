#pragma once

namespace eng {

// Something that acts on bodies inside each physics step, before the world step: wheels,
// constant forces, kinematic moves. Registered with PhysicsWorld::addListener; listeners run
// in the order they were added. The listener must remove itself before it is destroyed.
// Main thread only.
class PhysicsStepListener {
  public:
    virtual ~PhysicsStepListener() = default;
    // Called once per physics step; `seconds` is the fixed step length. Forces added here act
    // during this step only.
    virtual void beforeWorldStep(float seconds) = 0;
};

} // namespace eng
