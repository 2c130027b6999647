#pragma once

#include "scenarios/AdBreakWatch.h"
#include "scenarios/StepSequence.h"

namespace app {

// What a player does for the forklift's extra time, as steps from the main menu: into the
// timed forklift level, where the extra-time button must show once a rewarded ad is ready;
// its key (T) shows the ad with game time held behind it; the ad's reward must add its
// seconds to the clock (which stands still until a cargo is taken); and the button must show
// again once a fresh rewarded ad has loaded.
class ExtraTimeReward {
  public:
    void addSteps(StepSequence& steps);

  private:
    AdBreakWatch watch_;
    float clockBefore_ = 0.f;
};

} // namespace app
