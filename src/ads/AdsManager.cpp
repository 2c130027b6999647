/*
 * Passes a scene's ad requests on to the controller, which is looked up anew at each call, so one
 * that appears after the scene started is still used.
 */
#include "ads/AdsManager.h"

#include "ads/GoogleMobileAdsScript.h"
#include "platform/core/Engine.h"

namespace game {

namespace {

GoogleMobileAdsScript* controller() {
    return GoogleMobileAdsScript::_googleMobileAdsScript.get();
}

} // namespace

void AdsManager::onFirstRun() {
    // Comes before the controller check, so the time scale is reset even without ads.
    time().setTimeScale(1.f);
    GoogleMobileAdsScript* ads = controller();
    if (ads == nullptr) {
        return;
    }
    ads->RequestBannerAd();
    // ShowAppOpenStartGame still applies its own switches and launch count.
    if (engine().scenes().activeName() == AppOpenShowSceneName) {
        ads->ShowAppOpenStartGame();
    }
}

void AdsManager::ShowGecis() {
    if (GoogleMobileAdsScript* ads = controller()) {
        ads->ShowInterstitialAd();
    }
}

void AdsManager::ShowReward() {
    if (GoogleMobileAdsScript* ads = controller()) {
        ads->ShowRewardedAd();
    }
}

void AdsManager::ShowRewardGecis() {
    if (GoogleMobileAdsScript* ads = controller()) {
        ads->ShowRewardedInterstitialAd();
    }
}

} // namespace game
