/*
 * Runs the ad controller's life cycle and the plumbing that its ad operations share. Start-up
 * copies the remote settings, configures the SDK and initialises it; each ready adapter then
 * queues a round of loading on the main thread. SDK callbacks hold the shared lifeline instead of
 * the controller, so a late one finds a null pointer rather than a dead object. The settings are
 * copied before initialisation because the loads use the identifiers and the npa value read there.
 */
#include "ads/GoogleMobileAdsScript.h"

#include "ads/ControllerLifeline.h"
#include "platform/ads/Ad.h"
#include "platform/ads/MobileAds.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/store/StoredSettings.h"
#include "remote/MainRemoteManager.h"

namespace game {

using eng::ads::AdapterState;
using eng::ads::MobileAds;

GoogleMobileAdsScript::GoogleMobileAdsScript()
    : lifeline_(std::make_shared<ControllerLifeline>(*this)) {}

// Covers a destruction that onDestroy did not precede; after onDestroy it changes nothing, since
// end() only sets the pointer to null again.
GoogleMobileAdsScript::~GoogleMobileAdsScript() {
    lifeline_->end();
}

void GoogleMobileAdsScript::onCreate() {
    // A controller that survives from an earlier scene keeps its place; one left in another
    // engine (a program restarted in-process) does not count.
    const eng::GameObject* surviving = GoogleMobileAdsObj.get();
    if (surviving != nullptr && &surviving->engine() == &engine()) {
        // Returns before GoogleMobileAdsObj is overwritten, so the static reference stays on the
        // survivor.
        engine().destroy(&object());
        return;
    }
    GoogleMobileAdsObj = &object();
    engine().keepAcrossLoads(object());
}

void GoogleMobileAdsScript::onFirstRun() {
    _googleMobileAdsScript = this;
    dispatcher_ = &engine().dispatcher();
    CheckSettingsPrefs();
    npaValue = settings().getInt("npa", 0);
    MobileAds::setiOSAppPauseOnBackground(true);
    eng::ads::RequestConfiguration configuration;
    configuration.testDeviceIds = {eng::ads::kSimulatorTestDevice, AndroidTestDeviceId};
    configuration.tagForChildDirectedTreatment =
        eng::ads::TagForChildDirectedTreatment::Unspecified;
    MobileAds::setRequestConfiguration(configuration);
    MobileAds::initialize([lifeline = lifeline_](const eng::ads::InitializationStatus& status) {
        // The lifeline's lock is held for the whole loop, so the controller cannot be destroyed
        // halfway through the adapters.
        lifeline->with([&](GoogleMobileAdsScript& controller) {
            for (const auto& [name, adapter] : status) {
                if (adapter.state == AdapterState::NotReady) {
                    eng::logLine("Adapter: " + name + " not ready.");
                } else if (adapter.state == AdapterState::Ready) {
                    eng::logLine("Adapter: " + name + " is initialized.");
                    // Runs once per ready adapter: with two ready and one not, two rounds of
                    // loading are queued.
                    controller.HandleInitCompleteAction(status);
                }
            }
        });
    });
    session = settings().getInt("Session", 0);
}

void GoogleMobileAdsScript::onDestroy() {
    lifeline_->end(); // no handler reaches this controller from now on
}

void GoogleMobileAdsScript::HandleInitCompleteAction(const eng::ads::InitializationStatus&) {
    queueOnMainThread(&GoogleMobileAdsScript::AllRequestAds);
}

void GoogleMobileAdsScript::queueOnMainThread(void (GoogleMobileAdsScript::*action)()) {
    dispatcher_->post([lifeline = lifeline_, action] {
        // Looked up when the action runs, not when it is queued; if the controller ended in
        // between, the action is dropped.
        if (GoogleMobileAdsScript* controller = lifeline->mainThreadTarget()) {
            (controller->*action)();
        }
    });
}

void GoogleMobileAdsScript::CheckSettingsPrefs() {
    const MainRemoteManager& manager = *MainRemoteManager::MRM;
    AppOpenSessionCountForStartGame = manager.AppOpenSessionCountForStartGame;
    AndroidBannerId = manager.AdmobBanner;
    AndroidInterstitialId = manager.AdmobGecis;
    AndroidRewardedInterstitialId = manager.AdmobRewardGecis;
    AndroidRewardedId = manager.AdmobReward;
    AndroidAppOpenId = manager.AdmobAppOpen;
    const int position = static_cast<int>(manager.BannerPosition);
    // A position outside 0 to 5 is ignored and the previous one kept, which is 0 on a new
    // controller.
    if (position >= 0 && position <= 5) {
        _bannerPosition = position;
    }
    // With ads removed, the banner, interstitial, rewarded interstitial and app-open switches go
    // off whatever the manager says. The master and rewarded switches are set after the branch, so
    // rewarded ads stay available to such players.
    if (settings().getInt("RemoveAds", 0) == 1) {
        BannerActive = false;
        InterstitialActive = false;
        RewardedInterstitialActive = false;
        AppOpenActive = false;
    } else {
        BannerActive = manager.AdmobBannerActive;
        const int size = static_cast<int>(manager.bannersize);
        // Checked before the cast: 2 gives FULL_BANNER, while 3 or -1 falls back to BANNER.
        bannersize = size >= BANNER && size <= FULL_BANNER ? static_cast<BANNERSIZE>(size) : BANNER;
        InterstitialActive = manager.AdmobGecisActive;
        RewardedInterstitialActive = manager.AdmobRewardGecisActive;
        AppOpenActive = manager.AdmobAppOpenActive;
        AppOpenShowPauseGame = manager.AppOpenShowPauseGame;
        AppOpenShowStartGame = manager.AppOpenShowStartGame;
    }
    AdmobActive = manager.AdmobActive;
    RewardedActive = manager.AdmobRewardActive;
}

void GoogleMobileAdsScript::AllRequestAds() {
    RequestAndLoadInterstitialAd();
    RequestAndLoadAppOpenAd();
    RequestAndLoadRewardedAd();
    RequestAndLoadRewardedInterstitialAd();
}

eng::ads::AdRequest GoogleMobileAdsScript::CreateAdRequest() const {
    eng::ads::AdRequest request;
    request.keywords.push_back("game");
    request.extras["npa"] = std::to_string(npaValue);
    return request;
}

// The stored flag makes the next CheckSettingsPrefs reach the same switches; clearing them here
// applies the removal to the current run as well.
void GoogleMobileAdsScript::RemoveAds() {
    settings().setInt("RemoveAds", 1);
    BannerActive = false;
    InterstitialActive = false;
    RewardedInterstitialActive = false;
    AppOpenActive = false;
    if (bannerView) {
        bannerView->destroy();
    }
}

void GoogleMobileAdsScript::OpenAdInspector() {
    MobileAds::openAdInspector([](const std::string&) {});
}

void GoogleMobileAdsScript::bindHooks(eng::ads::Ad& ad, eng::ads::AdHook& loaded,
                                      eng::ads::AdHook& failedToLoad, eng::ads::AdHook& opening,
                                      eng::ads::AdHook& closed) {
    using eng::ads::AdEvent;
    // Builds a handler that fires one hook under the lifeline's lock. The handler keeps a
    // reference to the hook, not a copy, so the hook must be a member of this controller: the
    // lifeline check is what proves it still exists.
    auto fire = [lifeline = lifeline_](eng::ads::AdHook& hook) {
        return [lifeline, &hook](const eng::ads::AdEventArgs&) {
            lifeline->with([&](GoogleMobileAdsScript&) { hook.fire(); });
        };
    };
    ad.on(AdEvent::Loaded, fire(loaded));
    ad.on(AdEvent::FailedToLoad, fire(failedToLoad));
    ad.on(AdEvent::Opened, fire(opening));
    ad.on(AdEvent::Closed, fire(closed));
}

} // namespace game
