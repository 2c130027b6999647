// The rewarded and rewarded interstitial operations of the ad controller.
#include "ads/ControllerLifeline.h"
#include "ads/GoogleMobileAdsScript.h"

#include "platform/ads/Ad.h"
#include "platform/ads/MobileAds.h"
#include "remote/MainRemoteManager.h"

namespace game {

using eng::ads::Ad;
using eng::ads::AdEvent;
using eng::ads::AdEventArgs;
using eng::ads::MobileAds;

// Replaces the held ad whether or not it was shown. The activity switches are not consulted here,
// only in ShowRewardedAd().
void GoogleMobileAdsScript::RequestAndLoadRewardedAd() {
    rewardedAd = MobileAds::createRewarded(AndroidRewardedId); // the old one is only dropped
    bindHooks(*rewardedAd, RewardedAdOnAdLoadedEvent, RewardedAdOnAdFailedToLoadEvent,
              RewardedAdOnAdOpeningEvent, RewardedAdOnAdClosedEvent);
    // The hook belongs to the controller and is captured by reference, so it is fired only inside
    // with(), which supplies the controller. Capturing the shared lifeline instead of `this` lets
    // the handler outlive this call.
    auto fire = [lifeline = lifeline_](eng::ads::AdHook& hook) {
        return [lifeline, &hook](const AdEventArgs&) {
            lifeline->with([&](GoogleMobileAdsScript&) { hook.fire(); });
        };
    };
    rewardedAd->on(AdEvent::FailedToShow, fire(RewardedAdOnAdFailedToShowEvent));
    rewardedAd->on(AdEvent::EarnedReward, fire(RewardedAdOnUserEarnedRewardEvent));
    rewardedAd->load(CreateAdRequest());
}

void GoogleMobileAdsScript::ShowRewardedAd() {
    if (!RewardedActive || !AdmobActive) {
        return;
    }
    if (rewardedAd) {
        rewardedAd->show(); // loaded or not: the SDK reports through the hooks
    } else {
        // This only starts the load; showing the new ad takes another call.
        RequestAndLoadRewardedAd();
    }
}

// The field is filled from the callback, not on return, so a caller cannot count on an ad being
// there straight after this call.
void GoogleMobileAdsScript::RequestAndLoadRewardedInterstitialAd() {
    MobileAds::loadRewardedInterstitial(
        AndroidRewardedInterstitialId, CreateAdRequest(),
        [lifeline = lifeline_](std::shared_ptr<Ad> ad, const std::string&) {
            if (!ad) {
                return; // a failed load leaves the current one as it was
            }
            lifeline->with([&](GoogleMobileAdsScript& controller) {
                controller.rewardedInterstitialAd.set(ad);
                // An ad is good for one showing: once it closes or fails to show, the field is
                // emptied, and the next ShowRewardedInterstitialAd() finds nothing and loads
                // another.
                auto clear = [lifeline](const AdEventArgs&) {
                    lifeline->with([](GoogleMobileAdsScript& owner) {
                        owner.rewardedInterstitialAd.set(nullptr);
                    });
                };
                ad->on(AdEvent::Closed, clear);
                ad->on(AdEvent::FailedToShow, clear);
            });
        });
}

void GoogleMobileAdsScript::ShowRewardedInterstitialAd() {
    if (!RewardedInterstitialActive || !AdmobActive) {
        return;
    }
    // This local reference keeps the ad alive through show(), even if a Closed or FailedToShow
    // event empties the field meanwhile.
    const std::shared_ptr<Ad> ad = rewardedInterstitialAd.get();
    if (!ad) {
        RequestAndLoadRewardedInterstitialAd();
        return;
    }
    ad->on(AdEvent::EarnedReward, [](const AdEventArgs&) {}); // grants nothing
    ad->show();
}

void GoogleMobileAdsScript::resetRewardedCount() {
    MainRemoteManager::MRM->ResetCountDownRewardAds();
}

} // namespace game
