#pragma once

#include "platform/ads/AdHook.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <functional>
#include <memory>

namespace game {
class GoogleMobileAdsScript;
}

namespace scenes {

// Offers a rewarded ad for a reward that means something in its scene. The button shows only
// while the ad controller may show a rewarded ad and one has finished loading; Offer (the
// button's click) asks the scene's ad trigger for it, and `reward` runs once, on the main
// thread, only when that ad reports the reward earned (RewardedAdOnUserEarnedRewardEvent,
// which fires on the ads thread and is handed over through the main-thread dispatcher). An
// ad closed or failed without a reward grants nothing. Sits on an object that stays active
// while the button may show (it hides and shows the button).
class RewardedAdButton : public eng::Component {
  public:
    eng::Ref<eng::GameObject> button;
    std::function<void()> reward; // the game's reward; main thread

    void Offer();

    void onFrame() override;
    void onDestroy() override;

  private:
    // What the ads thread reported, written by dispatcher actions on the main thread.
    struct Reports {
        bool earned = false;
        bool ended = false;
    };

    void follow(game::GoogleMobileAdsScript& controller);
    void unbind();
    void takeReports();

    eng::Ref<game::GoogleMobileAdsScript> bound_;
    eng::ads::AdHook::BindingId earnedBinding_ = 0;
    eng::ads::AdHook::BindingId closedBinding_ = 0;
    eng::ads::AdHook::BindingId failedBinding_ = 0;
    std::shared_ptr<Reports> reports_ = std::make_shared<Reports>();
    bool asked_ = false; // this button asked for the ad on screen
};

} // namespace scenes
