#pragma once

#include "platform/core/Component.h"

namespace game {

// Holds game time while a full-screen ad is on screen: no game time passes in a frame that
// starts while the ad is up, whatever the scene sets the time scale to meanwhile (a level
// start, the pause menu, the results panel), so no countdown or machine moves behind the ad,
// and the scale the game set last is in force once it closes. Every scene carries one.
class AdBreakClock : public eng::Component {
  public:
    void onCreate() override;
    void onDestroy() override;
};

} // namespace game
