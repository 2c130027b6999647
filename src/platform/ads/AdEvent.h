#pragma once

#include "platform/ads/AdTypes.h"

#include <string>

namespace eng::ads {

// Events an ad raises. Opened is "opening" for banners, interstitials and rewarded ads and
// "presented" for app-open ads; Closed is "closed" or "dismissed"; FailedToShow is "failed to
// show" or "failed to present".
enum class AdEvent {
    Loaded,
    FailedToLoad,
    Opened,
    Closed,
    FailedToShow,
    Impression,
    Paid,
    EarnedReward,
};

// What an event carries: an error text for the failures, the value for Paid, the reward for
// EarnedReward.
struct AdEventArgs {
    std::string error;
    AdValue value;
    Reward reward;
};

} // namespace eng::ads
