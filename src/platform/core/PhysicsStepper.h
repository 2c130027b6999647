#pragma once

namespace eng {

// The physics simulation as the player loop sees it. Each physics step the loop first runs the
// components' physics-step handlers and then calls step(), which runs the physics components,
// advances the world by `seconds` and delivers the trigger events of that step.
class PhysicsStepper {
  public:
    virtual ~PhysicsStepper() = default;
    virtual void step(float seconds) = 0;
};

} // namespace eng
