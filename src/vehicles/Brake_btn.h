#pragma once

#include "platform/core/Component.h"

namespace game {

// The on-screen brake pedal, on the button widget's object: while a pointer holds it, each
// frame drives NewCarController::Instance with full foot brake (Move(0, 0, -1, 0)), which
// brakes a car moving forward and backs a stopped one. Logs "brake" when pressed.
class Brake_btn : public eng::Component {
  private:
    bool brake = false; // the button is held

  public:
    void onPointerDown(const eng::PointerEvent& event) override;
    void onPointerUp(const eng::PointerEvent& event) override;
    void onFrame() override;

    bool held() const { return brake; }
};

} // namespace game
