/*
 * Installs the SDK's full-screen-ad query as the time hold on creation and removes it on
 * destruction.
 */
#include "ads/AdBreakClock.h"

#include "platform/ads/MobileAds.h"
#include "platform/core/Time.h"

namespace game {

void AdBreakClock::onCreate() {
    time().setHold(&eng::ads::MobileAds::fullScreenAdShowing);
}

void AdBreakClock::onDestroy() {
    time().setHold(nullptr);
}

} // namespace game
