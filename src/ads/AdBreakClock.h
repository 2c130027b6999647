#pragma once

#include "platform/core/Component.h"

namespace game {

// Holds game time while a full-screen ad is on screen and gives the time scale back when the ad
// closes, so that no countdown or machine moves behind the ad.
class AdBreakClock : public eng::Component {
  public:
    void onFrame() override;
    void onDestroy() override;

  private:
    bool holding_ = false;
    float heldScale_ = 1.f;
};

} // namespace game
