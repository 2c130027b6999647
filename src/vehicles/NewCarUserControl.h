#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class NewCarController;

// Feeds the NewCarController on its own object from the input axes in each physics step:
// Move(h, v, v, 0) with h = "Horizontal" and v = "Vertical" (keyboard, gamepad and on-screen
// axes combined by Input): positive v drives, negative v brakes or reverses.
class NewCarUserControl : public eng::Component {
  private:
    eng::Ref<NewCarController> m_Car; // the controller on this object, found at creation

  public:
    void onCreate() override;
    void onPhysicsStep() override;
};

} // namespace game
