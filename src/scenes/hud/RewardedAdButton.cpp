/*
 * Binds to the ad controller's events and turns them into two flags that onFrame reads on the main
 * thread. Offer marks the request as this button's own, and takeReports grants the reward only for
 * a marked request. The same frame step then shows or hides the button according to whether an ad
 * is ready.
 */
#include "scenes/hud/RewardedAdButton.h"

#include "ads/AdsManager.h"
#include "ads/GoogleMobileAdsScript.h"
#include "platform/ads/Ad.h"
#include "platform/core/Engine.h"
#include "platform/core/MainThreadDispatcher.h"
#include "scenes/AdTrigger.h"

namespace scenes {

namespace {

bool rewardedAdReady(const game::GoogleMobileAdsScript& controller) {
    const std::shared_ptr<eng::ads::Ad> ad = controller.currentRewarded();
    return controller.RewardedActive && controller.AdmobActive && ad != nullptr && ad->isLoaded();
}

} // namespace

void RewardedAdButton::Offer() {
    if (game::AdsManager* trigger = adTrigger(engine())) {
        // Marked before the ad is requested, so the request is already on record when its reports
        // are taken.
        asked_ = true;
        trigger->ShowReward();
    }
}

void RewardedAdButton::onFrame() {
    game::GoogleMobileAdsScript* controller =
        game::GoogleMobileAdsScript::_googleMobileAdsScript.get();
    // When the controller instance is replaced, the bindings move to the new one.
    if (controller != nullptr && bound_.get() != controller) {
        follow(*controller);
    }
    takeReports();
    const bool ready = controller != nullptr && rewardedAdReady(*controller);
    if (eng::GameObject* shown = button.get(); shown != nullptr && shown->activeSelf() != ready) {
        shown->setActive(ready);
    }
}

void RewardedAdButton::follow(game::GoogleMobileAdsScript& controller) {
    unbind();
    bound_ = &controller;
    eng::MainThreadDispatcher* dispatcher = &engine().dispatcher();
    // The callbacks capture the dispatcher and a shared pointer to the reports rather than this
    // component, so an action still queued after the component is destroyed writes to memory that
    // is still alive.
    const auto report = [dispatcher, reports = reports_](bool Reports::*field) {
        return [dispatcher, reports, field] {
            dispatcher->post([reports, field] { (*reports).*field = true; });
        };
    };
    earnedBinding_ = controller.RewardedAdOnUserEarnedRewardEvent.bind(report(&Reports::earned));
    closedBinding_ = controller.RewardedAdOnAdClosedEvent.bind(report(&Reports::ended));
    failedBinding_ = controller.RewardedAdOnAdFailedToShowEvent.bind(report(&Reports::ended));
}

void RewardedAdButton::takeReports() {
    // An ad requested elsewhere also sets earned, but without asked_ it pays nothing here.
    // Clearing the flags afterwards keeps one report from paying twice.
    if (reports_->earned && asked_ && reward) {
        reward();
    }
    if (reports_->earned || reports_->ended) {
        asked_ = false;
    }
    *reports_ = Reports{};
}

void RewardedAdButton::unbind() {
    if (game::GoogleMobileAdsScript* controller = bound_.get()) {
        controller->RewardedAdOnUserEarnedRewardEvent.unbind(earnedBinding_);
        controller->RewardedAdOnAdClosedEvent.unbind(closedBinding_);
        controller->RewardedAdOnAdFailedToShowEvent.unbind(failedBinding_);
    }
    bound_ = nullptr;
}

void RewardedAdButton::onDestroy() {
    unbind();
}

} // namespace scenes
