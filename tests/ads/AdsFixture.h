#pragma once

#include "ads/GoogleMobileAdsScript.h"
#include "platform/ads/Ad.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/ScriptedAdsBackend.h"
#include "remote/MainRemoteManager.h"
#include "support/SceneFixture.h"

#include <memory>

namespace game::test {

using eng::ads::AdEvent;
using eng::ads::AdFormat;
using Controller = GoogleMobileAdsScript;

// An ad controller over the scripted ads backend, with a remote settings manager that holds
// the values the controller copies (the manager itself stays disabled: nothing downloads).
class AdsFixture : public eng::test::SceneFixture {
  public:
    AdsFixture() : backend(std::make_shared<eng::ads::ScriptedAdsBackend>()) {
        eng::ads::MobileAds::setBackend(backend);
        GoogleMobileAdsScript::_googleMobileAdsScript = nullptr;
        manager = &addObjectWith<MainRemoteManager>("MainRemoteManager");
        manager->setEnabled(false);
        MainRemoteManager::MRM = manager;
        manager->AdmobActive = true;
        manager->AdmobBannerActive = true;
        manager->AdmobGecisActive = true;
        manager->AdmobRewardActive = true;
        manager->AdmobRewardGecisActive = true;
        manager->AdmobAppOpenActive = true;
        manager->AppOpenShowStartGame = true;
        manager->AppOpenShowPauseGame = true;
        manager->AppOpenSessionCountForStartGame = 5;
        manager->AdmobBanner = "banner-unit";
        manager->AdmobGecis = "interstitial-unit";
        manager->AdmobReward = "rewarded-unit";
        manager->AdmobRewardGecis = "rewarded-interstitial-unit";
        manager->AdmobAppOpen = "app-open-unit";
    }
    ~AdsFixture() { eng::ads::MobileAds::setBackend(nullptr); }

    // The controller after its start-up frame.
    GoogleMobileAdsScript& start() {
        controller = &addObjectWith<GoogleMobileAdsScript>("GoogleMobileAds");
        frame();
        return *controller;
    }
    // Start-up, one ready adapter, and the frame that runs the queued loads.
    GoogleMobileAdsScript& startLoaded() {
        start();
        backend->completeInitialization({{"house", {eng::ads::AdapterState::Ready, ""}}});
        frame();
        return *controller;
    }
    std::shared_ptr<eng::ads::Ad> last(AdFormat format) const {
        return backend->lastLoaded(format);
    }
    // Ends the newest load of a kind (an empty error is success).
    void finish(AdFormat format, const std::string& error = {}) { last(format)->finishLoad(error); }

    std::shared_ptr<eng::ads::ScriptedAdsBackend> backend;
    MainRemoteManager* manager = nullptr;
    GoogleMobileAdsScript* controller = nullptr;
};

} // namespace game::test
