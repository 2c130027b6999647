/*
 * Supplies the waiting and clicking that the ads steps are made of. The functions are called again
 * in each frame and keep no state: what they know of the past is frame.stepFrames, which serves
 * both to spot a step's first frame and to estimate wall time.
 */
#include "scenarios/AdsSteps.h"

#include "platform/ads/MobileAds.h"
#include "platform/core/Engine.h"
#include "scenarios/AdsServices.h"
#include "scenarios/ScriptedPlayer.h"
#include "scenes/levelselect/LevelSelectScene.h"
#include "scenes/menu/GameLevels.h"
#include "scenes/menu/MenuScene.h"

#include <chrono>
#include <string>
#include <thread>

namespace app {

namespace {

bool wallTimePassed(const StepFrame& frame, float seconds) {
    // A lower bound: 10 s is over at frame 10001, and longer if frames take more than 1 ms. It
    // holds for frames that call waitForAds().
    return static_cast<float>(frame.stepFrames) > seconds * 1000.f; // frames of >= 1 ms
}

} // namespace

void waitForAds() {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

StepStatus waitOnAds(StepFrame& frame, bool done, float seconds, const char* what) {
    // Tested before the limit, so a condition met in the very last frame still counts.
    if (done) {
        return StepStatus::Done;
    }
    waitForAds();
    if (wallTimePassed(frame, seconds)) {
        frame.failure = what;
        return StepStatus::Failed;
    }
    return StepStatus::Running;
}

StepStatus clickInto(StepFrame& frame, std::string_view button, std::string_view scene) {
    // Asked first, so the call can be repeated after arrival without clicking again. There is no
    // time limit here; the limit of the step ends a scene change that never comes.
    if (frame.engine.scenes().activeName() == scene) {
        return StepStatus::Done;
    }
    if (frame.stepFrames == 0 && !ScriptedPlayer::click(frame.engine, button)) {
        frame.failure = "there is no button " + std::string(button) + " to click";
        return StepStatus::Failed;
    }
    return StepStatus::Running;
}

StepStatus noFullScreenAdFor(StepFrame& frame, float seconds) {
    if (eng::ads::MobileAds::fullScreenAdShowing()) {
        frame.failure = "a full-screen ad came on screen";
        return StepStatus::Failed;
    }
    waitForAds();
    return wallTimePassed(frame, seconds) ? StepStatus::Done : StepStatus::Running;
}

void addControllerLoaded(StepSequence& steps) {
    steps.add("the ad controller is made and loads the four kinds", kAdsStepLimit,
              [](StepFrame& frame) {
                  const game::GoogleMobileAdsScript* ads = adController(frame.engine);
                  if (ads == nullptr) {
                      return StepStatus::Running; // made 7 s after start
                  }
                  // Frames spent waiting for the controller are counted too, so they use up part
                  // of the 10 s.
                  return waitOnAds(frame, allFourLoaded(*ads), 10.f, "not every kind loaded");
              });
}

void addMenuRevisit(StepSequence& steps) {
    steps.add("to the level select", 5.f, [](StepFrame& frame) {
        return clickInto(frame, scenes::menu_buttons::kCraneLevels,
                         scenes::scene_names::kLevelSelect);
    });
    steps.add("back to the menu", 5.f, [](StepFrame& frame) {
        return clickInto(frame, scenes::level_select::kBackButton, scenes::scene_names::kMenu);
    });
}

} // namespace app
