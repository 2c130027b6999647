#pragma once

#include "platform/core/Component.h"

namespace game {

// The on-screen gas pedal, on the button widget's object: while a pointer holds it, each frame
// drives NewCarController::Instance with full throttle (Move(0, 1, 0, 0)). Logs the
// controller's AccelInput and "GasDown" when pressed, "GasUp" when released.
class AccelBtn : public eng::Component {
  private:
    bool accel = false; // the button is held

  public:
    void onPointerDown(const eng::PointerEvent& event) override;
    void onPointerUp(const eng::PointerEvent& event) override;
    void onFrame() override;

    bool held() const { return accel; }
};

} // namespace game
