/*
 * Plays a scripted first launch as a queue of named steps, filled in the constructor and advanced
 * by update() once per frame. prepare() has to run first, because update() and summary() read
 * services_ without a null check. The steps share state through the object: update() hands them
 * the input in input_, one step's controller time goes into the summary, and the level steps keep
 * the crane player, the ad watch and the old banner between frames. Later steps use the ad
 * controller unchecked, relying on the first step having waited for it.
 */
#include "scenarios/AdsLaunch.h"

#include "ads/GoogleMobileAdsScript.h"
#include "platform/ads/Ad.h"
#include "platform/ads/MobileAds.h"
#include "platform/core/Engine.h"
#include "platform/input/ScriptedInputSource.h"
#include "scenarios/AdsServices.h"
#include "scenarios/AdsSteps.h"
#include "scenarios/CraneDelivery.h"
#include "scenarios/ServicesLaunch.h"
#include "scenes/cranelevels/ResultScreen.h"
#include "scenes/levelselect/LevelSelectScene.h"
#include "scenes/menu/GameLevels.h"
#include "scenes/menu/MenuScene.h"

#include <cstdio>

namespace app {

namespace {

constexpr double kControllerDelay = 7.0; // seconds of game time after start

bool bannerLoaded(const std::shared_ptr<eng::ads::Ad>& banner) {
    return banner != nullptr && banner->isLoaded();
}

} // namespace

// The order of these calls is the order of play: the level steps start from the level select that
// the launch steps open, and the extra time comes after the return to the menu.
AdsLaunch::AdsLaunch() {
    addLaunchSteps();
    addLevelSteps();
    extraTime_.addSteps(steps_);
}

// Defined here because the unique_ptr members need AdsServices and CraneDelivery as complete
// types, and the header only declares them.
AdsLaunch::~AdsLaunch() = default;

// The empty map leaves the sample settings unedited. The documents go into a folder beside the
// launch's settings file.
void AdsLaunch::prepare(eng::Engine& engine) {
    services_ =
        std::make_unique<AdsServices>(engine.settings().file().parent_path() / "ads-documents",
                                      std::map<std::string, std::string>{});
    services_->serve(engine);
}

void AdsLaunch::addLaunchSteps() {
    steps_.add("the ad controller appears 7 s after start", 9.f, [this](StepFrame& frame) {
        if (adController(frame.engine) == nullptr) {
            return StepStatus::Running;
        }
        controllerAt_ = frame.engine.time().time();
        // The time is that of the first frame that sees the controller, hence the 0.05 s of slack:
        // 7.02 s passes, 7.06 s fails. The step's limit of 9 s leaves room for a late controller
        // to be reported with its time.
        if (controllerAt_ < kControllerDelay || controllerAt_ > kControllerDelay + 0.05) {
            frame.failure = "it appeared at " + std::to_string(controllerAt_) + " s";
            return StepStatus::Failed;
        }
        return StepStatus::Done;
    });
    steps_.add("the house adapter is ready and the four kinds load", kAdsStepLimit,
               [this](StepFrame& frame) {
                   const game::GoogleMobileAdsScript* ads = adController(frame.engine);
                   if (ads->currentBanner() != nullptr) {
                       frame.failure = "the menu asked for a banner before the controller existed";
                       return StepStatus::Failed;
                   }
                   // Both conditions are looked at afresh in each frame, so the log line and the
                   // loaded ads may come in either order.
                   return waitOnAds(frame,
                                    log_.contains("Adapter: house is initialized.") &&
                                        allFourLoaded(*ads),
                                    10.f, "not every kind loaded");
               });
    steps_.add("the level select requests a banner", kAdsStepLimit, [this](StepFrame& frame) {
        // clickInto() clicks in the first frame only and keeps returning Done once the scene is
        // active, so the frames that follow fall through to the banner check. The 10 s for the
        // banner therefore include the scene change.
        const StepStatus opened =
            clickInto(frame, scenes::menu_buttons::kCraneLevels, scenes::scene_names::kLevelSelect);
        if (opened != StepStatus::Done) {
            return opened;
        }
        const auto banner = adController(frame.engine)->currentBanner();
        return waitOnAds(frame, bannerLoaded(banner), 10.f,
                         banner == nullptr ? "no banner requested" : "the banner did not load");
    });
}

void AdsLaunch::addLevelSteps() {
    steps_.add("open crane level 1", 5.f, [](StepFrame& frame) {
        return clickInto(frame, scenes::level_select::buttonName(scenes::level_names::kCrane1),
                         scenes::scene_names::kCrane1);
    });
    steps_.add("play crane level 1 to its result screen", 600.f, [this](StepFrame& frame) {
        // Made in this step's first frame, when the level is already the active scene, and kept
        // for the frames that follow.
        if (!crane_) {
            crane_ = std::make_unique<CraneDelivery>();
        }
        const ScenarioStatus played = crane_->update(frame.engine, *input_);
        if (played == ScenarioStatus::Failed) {
            frame.failure = crane_->summary(frame.engine);
            return StepStatus::Failed;
        }
        // Lets go of whatever the crane player still holds, so that it does not carry over into
        // the clicks of the next steps. The step itself ends only when the success panel can be
        // seen, which may be some frames later.
        if (played == ScenarioStatus::Succeeded) {
            input_->releaseAll();
        }
        return ScriptedPlayer::see(frame.engine, scenes::result_screen::kSuccessPanel) != nullptr
                   ? StepStatus::Done
                   : StepStatus::Running;
    });
    steps_.add(
        "collecting the stars shows an interstitial, game time held behind it", kAdsStepLimit,
        [this](StepFrame& frame) {
            // The click and the start of the watch share the first frame, so the wall-time limits
            // run from the click. Watching begins with the second frame.
            if (frame.stepFrames == 0) {
                if (!ScriptedPlayer::click(frame.engine, scenes::result_screen::kClaimButton)) {
                    frame.failure = "no button to collect the stars";
                    return StepStatus::Failed;
                }
                interstitialBreak_.start();
                return StepStatus::Running;
            }
            const auto interstitial = adController(frame.engine)->currentInterstitial();
            // Remembered across frames because the watch reports Done only after the ad has
            // closed, when onScreen() can no longer tell which ad it was.
            interstitialSeen_ |= interstitial != nullptr && interstitial->onScreen();
            const StepStatus watched = interstitialBreak_.step(frame.engine, frame.failure);
            if (watched == StepStatus::Done && !interstitialSeen_) {
                frame.failure = "the ad on screen was not the interstitial";
                return StepStatus::Failed;
            }
            return watched;
        });
    steps_.add(
        "back in the menu, the menu's banner is requested", kAdsStepLimit,
        [this](StepFrame& frame) {
            if (frame.stepFrames == 0) {
                // Taken before clickInto() leaves the level select. Holding the pointer keeps the
                // old ad object alive, so destroyed() can still be asked and its address cannot be
                // reused by the new banner, which the comparison below depends on.
                bannerBefore_ = adController(frame.engine)->currentBanner();
            }
            const StepStatus back =
                clickInto(frame, scenes::level_select::kBackButton, scenes::scene_names::kMenu);
            if (back != StepStatus::Done) {
                return back;
            }
            const auto banner = adController(frame.engine)->currentBanner();
            if (bannerBefore_ == nullptr || banner == bannerBefore_ ||
                !bannerBefore_->destroyed()) {
                frame.failure = "the menu did not replace the level select's banner";
                return StepStatus::Failed;
            }
            return waitOnAds(frame, bannerLoaded(banner), 10.f, "the menu's banner did not load");
        });
}

ScenarioStatus AdsLaunch::update(eng::Engine& engine, eng::ScriptedInputSource& input) {
    if (!services_->problem().empty()) {
        return ScenarioStatus::Failed;
    }
    waitForReplies(engine);
    // Set before the steps run, since the crane step dereferences it. player_ is applied after
    // them, so the input of this frame includes what the steps had it do.
    input_ = &input;
    const ScenarioStatus status = steps_.update(engine, player_);
    player_.apply(input);
    return status;
}

std::string AdsLaunch::summary(const eng::Engine&) const {
    if (!services_->problem().empty()) {
        return services_->problem();
    }
    // Services come first in the report, because with a problem there update() never reaches the
    // steps. The closing line is used only when no step is left unfinished.
    if (std::string unfinished = steps_.unfinished(); !unfinished.empty()) {
        return unfinished;
    }
    char line[200];
    std::snprintf(line, sizeof line,
                  "controller at %.2f s, four kinds loaded, banners in the level select and the "
                  "menu, an interstitial with %d frames held, the rewarded extra time on the clock",
                  controllerAt_, interstitialBreak_.heldFrames());
    return line;
}

} // namespace app
