#include "ads/AdBreakClock.h"

#include "platform/ads/MobileAds.h"
#include "platform/core/Time.h"

namespace game {

void AdBreakClock::onFrame() {
    const bool adUp = eng::ads::MobileAds::fullScreenAdShowing();
    if (adUp && !holding_) {
        heldScale_ = time().timeScale();
        time().setTimeScale(0.f);
        holding_ = true;
    } else if (!adUp && holding_) {
        time().setTimeScale(heldScale_);
        holding_ = false;
    }
}

void AdBreakClock::onDestroy() {
    if (holding_) {
        time().setTimeScale(heldScale_);
    }
}

} // namespace game
