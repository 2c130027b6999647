/*
 * Checks a launch in which ads were removed, mostly by showing that nothing happens: after each
 * occasion for an ad, the steps watch the screen for a quiet period. prepare() stores the removal
 * and sets up the services before update() advances the steps frame by frame. The first step waits
 * for the controller and its loaded ads, and the later ones use both without a null check.
 */
#include "scenarios/AdsRemoved.h"

#include "ads/AdsManager.h"
#include "ads/GoogleMobileAdsScript.h"
#include "platform/ads/Ad.h"
#include "platform/core/Engine.h"
#include "scenarios/AdsServices.h"
#include "scenarios/AdsSteps.h"
#include "scenarios/ServicesLaunch.h"
#include "scenes/AdTrigger.h"

namespace app {

namespace {

constexpr float kQuietSeconds = 1.5f; // longer than a house ad takes to come on screen

} // namespace

AdsRemoved::AdsRemoved() {
    addControllerLoaded(steps_);
    steps_.add("the removed kinds are off, rewarded ads on", 1.f, [](StepFrame& frame) {
        const game::GoogleMobileAdsScript& ads = *adController(frame.engine);
        // The rewarded switch is the odd one out: it must be on while the other four are off. On a
        // mismatch the failure text lists the five states, so one run shows which switch is wrong.
        if (ads.BannerActive || ads.InterstitialActive || ads.RewardedInterstitialActive ||
            ads.AppOpenActive || !ads.RewardedActive) {
            frame.failure = std::string("switches banner ") + (ads.BannerActive ? "on" : "off") +
                            ", interstitial " + (ads.InterstitialActive ? "on" : "off") +
                            ", rewarded interstitial " +
                            (ads.RewardedInterstitialActive ? "on" : "off") + ", app-open " +
                            (ads.AppOpenActive ? "on" : "off") + ", rewarded " +
                            (ads.RewardedActive ? "on" : "off");
            return StepStatus::Failed;
        }
        return StepStatus::Done;
    });
    // The trip to the level select and back gives two more scene starts after the controller
    // exists, which is what makes the missing banner in the next step meaningful.
    addMenuRevisit(steps_);
    steps_.add("no scene asked for a banner and the menu shows no app-open ad", kAdsStepLimit,
               [](StepFrame& frame) {
                   // Checked in each frame of the quiet period, so a banner requested late fails
                   // as well.
                   if (adController(frame.engine)->currentBanner() != nullptr) {
                       frame.failure = "a banner was requested";
                       return StepStatus::Failed;
                   }
                   return noFullScreenAdFor(frame, kQuietSeconds);
               });
    steps_.add("a return from the background shows no app-open ad", kAdsStepLimit,
               [](StepFrame& frame) {
                   // The pair of calls stands for one trip to the background and happens once, in
                   // the first frame. The remaining frames only watch: 1.5 s means more than 1500
                   // frames of at least 1 ms.
                   if (frame.stepFrames == 0) {
                       frame.engine.notifyApplicationPause(true);
                       frame.engine.notifyApplicationPause(false);
                   }
                   return noFullScreenAdFor(frame, kQuietSeconds);
               });
    steps_.add("the trigger shows no interstitial or rewarded interstitial", kAdsStepLimit,
               [](StepFrame& frame) {
                   if (frame.stepFrames == 0) {
                       game::AdsManager* trigger = scenes::adTrigger(frame.engine);
                       trigger->ShowGecis();
                       trigger->ShowRewardGecis();
                   }
                   // An empty screen alone would not show that the trigger left the ad untouched,
                   // so the interstitial must also still be loaded. It exists here because the
                   // first step waited for it.
                   if (!adController(frame.engine)->currentInterstitial()->isLoaded()) {
                       frame.failure = "the loaded interstitial was used";
                       return StepStatus::Failed;
                   }
                   return noFullScreenAdFor(frame, kQuietSeconds);
               });
    extraTime_.addSteps(steps_);
}

// Defined where AdsServices is complete, as its unique_ptr requires.
AdsRemoved::~AdsRemoved() = default;

// The edited values switch the rewarded interstitial on and lower the app-open launch count to 0,
// so that those ads stay away because of the removal and not because of the remote settings.
void AdsRemoved::prepare(eng::Engine& engine) {
    services_ = std::make_unique<AdsServices>(
        engine.settings().file().parent_path() / "ads-documents",
        std::map<std::string, std::string>{{"AdmobRewardGecisActive", "true"},
                                           {"AppOpenSessionCountForStartGame", "0"}});
    services_->serve(engine);
    engine.settings().setInt("RemoveAds", 1); // the player removed ads on an earlier launch
}

ScenarioStatus AdsRemoved::update(eng::Engine& engine, eng::ScriptedInputSource& input) {
    if (!services_->problem().empty()) {
        return ScenarioStatus::Failed;
    }
    waitForReplies(engine);
    const ScenarioStatus status = steps_.update(engine, player_);
    player_.apply(input);
    return status;
}

std::string AdsRemoved::summary(const eng::Engine&) const {
    if (!services_->problem().empty()) {
        return services_->problem();
    }
    if (std::string unfinished = steps_.unfinished(); !unfinished.empty()) {
        return unfinished;
    }
    return "ads removed: the four kinds loaded, no banner, app-open, interstitial or rewarded "
           "interstitial ad; the rewarded extra time reached the clock";
}

} // namespace app
