/*
 * Plays two launches in one scenario to test the launch count at which the app-open ad starts to
 * show. The fifth launch runs in the engine passed to update(), one frame per call. When its steps
 * succeed, that same call shuts the engine down and plays the whole sixth launch in an engine of
 * its own, on the same data folder and server. Each launch has its own step sequence, while the
 * player, the log and the services are shared.
 */
#include "scenarios/AppOpenLaunchCount.h"

#include "ads/GoogleMobileAdsScript.h"
#include "platform/ads/Ad.h"
#include "platform/core/Engine.h"
#include "scenarios/AdsServices.h"
#include "scenarios/AdsSteps.h"
#include "scenarios/ServicesLaunch.h"

namespace app {

namespace {

constexpr int kLaunchesBefore = 4; // so this one is the fifth
constexpr float kQuietSeconds = 1.5f; // longer than a house ad takes to come on screen
// Bounds the sixth launch as a whole, since its steps that wait on ads have far longer limits of
// their own.
constexpr float kSixthLaunchSeconds = 120.f; // game time

// Needs the controller to exist, so it has to follow addControllerLoaded() in a sequence.
StepStatus launchCounted(StepFrame& frame, int launch) {
    if (adController(frame.engine)->launchCount() != launch) {
        frame.failure = "the controller read launch " +
                        std::to_string(adController(frame.engine)->launchCount());
        return StepStatus::Failed;
    }
    return StepStatus::Done;
}

} // namespace

AppOpenLaunchCount::AppOpenLaunchCount() {
    addFifthLaunch();
    addSixthLaunch();
}

AppOpenLaunchCount::~AppOpenLaunchCount() = default;

void AppOpenLaunchCount::addFifthLaunch() {
    addControllerLoaded(fifth_);
    fifth_.add("this is the fifth launch", 1.f,
               [](StepFrame& frame) { return launchCounted(frame, 5); });
    addMenuRevisit(fifth_);
    fifth_.add("the menu shows no app-open ad", kAdsStepLimit, [this](StepFrame& frame) {
        // The setting is 5 and this is launch 5, so the rule must not pass yet: the count has to
        // be above the setting, not equal to it. The log tells a rule that held the ad back from
        // an ad that merely failed to appear.
        if (log_.contains("5  5")) {
            frame.failure = "the launch-count rule passed";
            return StepStatus::Failed;
        }
        return noFullScreenAdFor(frame, kQuietSeconds);
    });
}

void AppOpenLaunchCount::addSixthLaunch() {
    addControllerLoaded(sixth_);
    sixth_.add("this is the sixth launch", 1.f,
               [](StepFrame& frame) { return launchCounted(frame, 6); });
    addMenuRevisit(sixth_);
    sixth_.add("the menu shows the app-open ad", kAdsStepLimit, [this](StepFrame& frame) {
        const auto ad = adController(frame.engine)->currentAppOpen();
        // Launch 6 against the setting of 5 must pass. A missing log text fails at once, without
        // waiting, so the rule must have been logged by the first frame after the menu is back.
        if (!log_.contains("6  5")) {
            frame.failure = "the launch-count rule did not pass";
            return StepStatus::Failed;
        }
        return waitOnAds(frame, ad != nullptr && ad->onScreen(), 5.f, "no app-open ad came up");
    });
    sixth_.add("returns from the background while it is up show no second one", kAdsStepLimit,
               [this](StepFrame& frame) {
                   // The flag makes this happen once, in the first frame that finds the ad
                   // showing. Two trips to the background follow directly on each other, giving
                   // two chances for a second ad while the first is still up.
                   if (!resumedWhileUp_ && adController(frame.engine)->showingAppOpenAd()) {
                       for (int resume = 0; resume < 2; ++resume) {
                           frame.engine.notifyApplicationPause(true);
                           frame.engine.notifyApplicationPause(false);
                       }
                       resumedWhileUp_ = true;
                   }
                   // Needs both: a dismissal without the resumes would mean the ad was not caught
                   // while up, and runs into the 10 s limit.
                   return waitOnAds(frame, resumedWhileUp_ && log_.contains("AppOpenAd dismissed."),
                                    10.f, "the app-open ad was not up, or not dismissed");
               });
    sixth_.add(
        "after its dismissal none is left for the run", kAdsStepLimit, [this](StepFrame& frame) {
            if (frame.stepFrames == 0) {
                frame.engine.notifyApplicationPause(true);
                frame.engine.notifyApplicationPause(false);
            }
            // Checked in each frame after one more return from the background. The count must be
            // exactly 1, and no app-open ad may be current, so there is nothing left to present.
            if (log_.count("AppOpenAd presented.") != 1 ||
                adController(frame.engine)->currentAppOpen() != nullptr) {
                frame.failure = "a second app-open ad was presented, or the first stays current";
                return StepStatus::Failed;
            }
            return noFullScreenAdFor(frame, kQuietSeconds);
        });
}

void AppOpenLaunchCount::prepare(eng::Engine& engine) {
    services_ = std::make_unique<AdsServices>(
        engine.settings().file().parent_path() / "ads-documents",
        std::map<std::string, std::string>{{"AppOpenSessionCountForStartGame", "5"}});
    services_->serve(engine);
    // Stored before the launch counts itself: 4 becomes 5, which launchCounted() checks, and the
    // next launch reads 6.
    engine.settings().setInt("Session", kLaunchesBefore);
}

ScenarioStatus AppOpenLaunchCount::update(eng::Engine& engine, eng::ScriptedInputSource& input) {
    if (!services_->problem().empty()) {
        failure_ = services_->problem();
        return ScenarioStatus::Failed;
    }
    waitForReplies(engine);
    const ScenarioStatus fifth = fifth_.update(engine, player_);
    player_.apply(input);
    if (fifth == ScenarioStatus::Failed) {
        failure_ = "fifth launch: " + fifth_.failure();
    }
    // The call that ends the fifth launch does not return until the sixth is over, so the caller
    // sees Running up to then and the final result after.
    return fifth == ScenarioStatus::Succeeded ? sixthLaunch(engine) : fifth;
}

ScenarioStatus AppOpenLaunchCount::sixthLaunch(eng::Engine& engine) {
    // The program ends (saving the launch count) and starts again on the same data folder.
    engine.shutdown();
    const std::filesystem::path folder = engine.settings().file().parent_path();
    ServicesLaunch launch(folder, services_->addresses());
    // The new engine needs the services set before it runs. The server is the one already started,
    // so the edited settings apply to this launch too.
    services_->serve(launch.engine());
    ScenarioStatus sixth = ScenarioStatus::Running;
    launch.run(kSixthLaunchSeconds, [&] {
        sixth = sixth_.update(launch.engine(), player_);
        return sixth != ScenarioStatus::Running;
    });
    // run() can also end because its time is up, with sixth still Running and no failure text; the
    // message then names the step it stopped at.
    if (sixth != ScenarioStatus::Succeeded) {
        failure_ = "sixth launch: " + (sixth_.failure().empty()
                                           ? "stopped at: " + std::string(sixth_.currentStep())
                                           : sixth_.failure());
        return ScenarioStatus::Failed;
    }
    done_ = true;
    return ScenarioStatus::Succeeded;
}

std::string AppOpenLaunchCount::summary(const eng::Engine&) const {
    if (!failure_.empty()) {
        return failure_;
    }
    // Without a failure and before the sixth launch is done, the fifth launch's current step tells
    // where the scenario stands.
    return done_ ? "launch 5 showed no app-open ad at the menu, launch 6 showed one, once"
                 : "stopped at: " + std::string(fifth_.currentStep());
}

} // namespace app
