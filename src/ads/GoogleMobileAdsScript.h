#pragma once

#include "platform/ads/AdHook.h"
#include "platform/ads/AdSlot.h"
#include "platform/ads/AdTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <atomic>
#include <memory>
#include <string>

namespace eng {
class MainThreadDispatcher;
namespace ads {
class Ad;
}
} // namespace eng

namespace game {

class ControllerLifeline;

// The ad controller: the one component through which the game uses the ads SDK. The remote
// settings manager creates it from a template 7 s after start; it survives scene loads (a
// second one destroys itself at creation), copies its switches and ad unit identifiers from
// the manager once at start-up, initialises the SDK and, for every adapter that reports ready,
// loads the interstitial, app-open, rewarded and rewarded interstitial ads. Scenes reach it
// through _googleMobileAdsScript (the ad trigger) and react to its hooks.
//
// Threads: the SDK raises load completions and ad events on its own thread. The handlers set
// the current rewarded interstitial and app-open ads and the app-open showing flag at once
// (those fields are safe to share), fire the hooks from that thread, and queue loading, the
// app-open log lines and clean-up on the main-thread dispatcher for the next frame. Every
// public operation is for the main thread.
class GoogleMobileAdsScript : public eng::Component {
  public:
    // Holds any number: one outside the choices selects the default banner.
    enum BANNERSIZE : int { BANNER = 0, SMART_BANNER = 1, FULL_BANNER = 2 };

    // The controller that most recently ran its start-up.
    static inline eng::Ref<GoogleMobileAdsScript> _googleMobileAdsScript;

    bool AdmobActive = false; // master switch of banners and of every show
    std::string AndroidTestDeviceId = "0A1B2C3D4E5F6789"; // device served test ads
    std::string AndroidBannerId = "pub-0000000000000000/1000000001";
    std::string AndroidInterstitialId = "pub-0000000000000000/1000000002";
    std::string AndroidRewardedInterstitialId = "pub-0000000000000000/1000000003";
    std::string AndroidRewardedId = "pub-0000000000000000/1000000004";
    std::string AndroidAppOpenId = "pub-0000000000000000/1000000005";
    bool BannerActive = false;
    BANNERSIZE bannersize = BANNER;
    bool InterstitialActive = false;
    bool RewardedInterstitialActive = false;
    bool RewardedActive = false;
    bool AppOpenActive = false;
    bool AppOpenShowPauseGame = false; // app-open ad when the game comes back to the front
    bool AppOpenShowStartGame = false; // app-open ad when the menu scene starts
    int AppOpenSessionCountForStartGame = 5; // launches to exceed before the start-game ad

    eng::ads::AdHook BannerOnAdLoadedEvent;
    eng::ads::AdHook BannerOnAdFailedToLoadEvent;
    eng::ads::AdHook BannerOnAdOpeningEvent;
    eng::ads::AdHook BannerOnAdClosedEvent;
    eng::ads::AdHook InterstitialOnAdLoadedEvent;
    eng::ads::AdHook InterstitialOnAdFailedToLoadEvent;
    eng::ads::AdHook InterstitialOnAdOpeningEvent;
    eng::ads::AdHook InterstitialOnAdClosedEvent;
    eng::ads::AdHook RewardedAdOnAdLoadedEvent;
    eng::ads::AdHook RewardedAdOnAdFailedToLoadEvent;
    eng::ads::AdHook RewardedAdOnAdOpeningEvent;
    eng::ads::AdHook RewardedAdOnAdFailedToShowEvent;
    eng::ads::AdHook RewardedAdOnUserEarnedRewardEvent;
    eng::ads::AdHook RewardedAdOnAdClosedEvent;

    GoogleMobileAdsScript();
    ~GoogleMobileAdsScript() override;

    void onCreate() override;
    void onFirstRun() override;
    void onApplicationPause(bool paused) override;
    void onDestroy() override;

    void CheckSettingsPrefs();
    void AllRequestAds();
    void RemoveAds();
    void OpenAdInspector();

    void RequestBannerAd();
    void DestroyBannerAd();
    void RequestAndLoadInterstitialAd();
    void ShowInterstitialAd();
    void DestroyInterstitialAd();
    void PlayGame();

    void RequestAndLoadRewardedAd();
    void ShowRewardedAd();
    void RequestAndLoadRewardedInterstitialAd();
    void ShowRewardedInterstitialAd();
    void resetRewardedCount();

    void RequestAndLoadAppOpenAd();
    void ShowAppOpenAd();
    void ShowAppOpenStartGame();

    // Read-only views for the scene and for tests.
    int bannerPosition() const { return _bannerPosition; }
    int npa() const { return npaValue; }
    int launchCount() const { return session; }
    bool showingAppOpenAd() const { return isShowingAppOpenAd; }
    std::shared_ptr<eng::ads::Ad> currentBanner() const { return bannerView; }
    std::shared_ptr<eng::ads::Ad> currentInterstitial() const { return interstitialAd; }
    std::shared_ptr<eng::ads::Ad> currentRewarded() const { return rewardedAd; }
    std::shared_ptr<eng::ads::Ad> currentRewardedInterstitial() const {
        return rewardedInterstitialAd.get();
    }
    std::shared_ptr<eng::ads::Ad> currentAppOpen() const { return appOpenAd.get(); }

  private:
    eng::ads::AdRequest CreateAdRequest() const;
    void HandleInitCompleteAction(const eng::ads::InitializationStatus& status);
    // Runs `action` on the controller during the next frame, if it still lives then.
    void queueOnMainThread(void (GoogleMobileAdsScript::*action)());
    void bindHooks(eng::ads::Ad& ad, eng::ads::AdHook& loaded, eng::ads::AdHook& failedToLoad,
                   eng::ads::AdHook& opening, eng::ads::AdHook& closed);

    int session = 0;
    eng::ads::AdSlot appOpenAd; // set on the ads thread
    std::shared_ptr<eng::ads::Ad> bannerView;
    std::shared_ptr<eng::ads::Ad> interstitialAd;
    std::shared_ptr<eng::ads::Ad> rewardedAd;
    eng::ads::AdSlot rewardedInterstitialAd; // set on the ads thread
    std::atomic<bool> isShowingAppOpenAd{false}; // set on the ads thread
    static inline eng::Ref<eng::GameObject> GoogleMobileAdsObj; // the surviving controller
    int _bannerPosition = 0;
    int npaValue = -1;

    eng::MainThreadDispatcher* dispatcher_ = nullptr;
    std::shared_ptr<ControllerLifeline> lifeline_;
};

} // namespace game
