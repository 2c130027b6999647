// The banner and interstitial operations of the ad controller.
#include "ads/GoogleMobileAdsScript.h"

#include "platform/ads/Ad.h"
#include "platform/ads/MobileAds.h"
#include "platform/core/Time.h"
#include "platform/log/Log.h"

namespace game {

using eng::ads::AdSize;
using eng::ads::MobileAds;

// Does nothing unless both switches are on. Each request builds a new view rather than changing
// the old one, which is how a new size or position takes effect.
void GoogleMobileAdsScript::RequestBannerAd() {
    if (!BannerActive || !AdmobActive) {
        return;
    }
    // The old view is destroyed while the field still points at it; after the assignment below it
    // can no longer be reached from here.
    if (bannerView) {
        bannerView->destroy();
    }
    AdSize size = AdSize::Banner();
    const char* line = "Reklam Banner size work";
    // BANNER and unlisted values keep the size set above; an unlisted one changes only the log
    // line.
    switch (bannersize) {
    case BANNER:
        break;
    case SMART_BANNER:
        size = AdSize::SmartBanner();
        break;
    case FULL_BANNER:
        size = AdSize::MediumRectangle();
        break;
    default:
        line = "Reklam Banner size work Defaultttttttt";
        break;
    }
    bannerView = MobileAds::createBanner(AndroidBannerId, size, _bannerPosition);
    eng::logLine(line);
    // The hooks are bound before load(), so no outcome of the load can arrive without them.
    bindHooks(*bannerView, BannerOnAdLoadedEvent, BannerOnAdFailedToLoadEvent,
              BannerOnAdOpeningEvent, BannerOnAdClosedEvent);
    bannerView->load(CreateAdRequest());
}

void GoogleMobileAdsScript::DestroyBannerAd() {
    if (bannerView) {
        bannerView->destroy(); // the reference stays; the next request destroys it once more
    }
}

void GoogleMobileAdsScript::RequestAndLoadInterstitialAd() {
    if (interstitialAd) {
        interstitialAd->destroy();
    }
    interstitialAd = MobileAds::createInterstitial(AndroidInterstitialId);
    bindHooks(*interstitialAd, InterstitialOnAdLoadedEvent, InterstitialOnAdFailedToLoadEvent,
              InterstitialOnAdOpeningEvent, InterstitialOnAdClosedEvent);
    interstitialAd->load(CreateAdRequest());
}

// Shows only an ad that has finished loading. Otherwise it starts a request and returns, so it
// takes a later call to show that ad.
void GoogleMobileAdsScript::ShowInterstitialAd() {
    if (!InterstitialActive || !AdmobActive) {
        return;
    }
    if (interstitialAd && interstitialAd->isLoaded()) {
        interstitialAd->show();
    } else {
        RequestAndLoadInterstitialAd();
    }
}

void GoogleMobileAdsScript::DestroyInterstitialAd() {
    if (interstitialAd) {
        interstitialAd->destroy();
    }
}

void GoogleMobileAdsScript::PlayGame() {
    time().setTimeScale(1.f);
}

} // namespace game
