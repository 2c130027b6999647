/*
 * Adds the steps of the extra-time check to a sequence that runs them later. Several steps capture
 * this object and share its clock reading and ad watch, so it has to outlive the run of the
 * sequence. The order matters too: the reading taken while waiting for the button is the baseline
 * for the reward step.
 */
#include "scenarios/ExtraTimeReward.h"

#include "game/TimerScript.h"
#include "platform/core/Engine.h"
#include "scenarios/AdsServices.h"
#include "scenarios/AdsSteps.h"
#include "scenarios/ScriptedPlayer.h"
#include "scenes/forklift/ForkliftScene.h"
#include "scenes/menu/GameLevels.h"
#include "scenes/menu/MenuScene.h"

#include <string>

namespace app {

namespace {

// Gives -1 when there is no timer.
float clock() {
    const game::TimerScript* timer = game::TimerScript::Instance.get();
    return timer != nullptr ? timer->TimerValue : -1.f;
}

bool buttonShown(const eng::Engine& engine) {
    return ScriptedPlayer::see(engine, scenes::kForkliftRewardButton) != nullptr;
}

} // namespace

void ExtraTimeReward::addSteps(StepSequence& steps) {
    steps.add("the menu's play button shows the forklift modes", 2.f, [](StepFrame& frame) {
        // The click happens on the first call and the step ends on the next, so the menu has a
        // frame to react.
        if (frame.stepFrames > 0) {
            return StepStatus::Done;
        }
        if (!ScriptedPlayer::click(frame.engine, scenes::menu_buttons::kPlay)) {
            frame.failure = "the menu has no play button";
            return StepStatus::Failed;
        }
        return StepStatus::Running;
    });
    steps.add("open the forklift in timed mode", 5.f, [](StepFrame& frame) {
        return clickInto(frame, scenes::menu_buttons::kTimed, scenes::scene_names::kForklift);
    });
    steps.add("the extra-time button shows for a ready rewarded ad", kAdsStepLimit,
              [this](StepFrame& frame) {
                  // Read again on each call, so the value kept is the last one before the key is
                  // tapped.
                  clockBefore_ = clock();
                  return waitOnAds(frame, buttonShown(frame.engine), 10.f,
                                   "the button did not show");
              });
    steps.add("its key shows the rewarded ad, game time held behind it", kAdsStepLimit,
              [this](StepFrame& frame) {
                  // The watch starts in the same call as the tap and is stepped from the next call
                  // on.
                  if (frame.stepFrames == 0) {
                      frame.player.tap(eng::KeyCode::T);
                      watch_.start();
                      return StepStatus::Running;
                  }
                  return watch_.step(frame.engine, frame.failure);
              });
    steps.add("the reward reached the clock", 1.f, [this](StepFrame& frame) {
        // The exact comparison relies on the clock standing still; elapsed time would break it.
        if (clock() == clockBefore_ + scenes::kForkliftRewardSeconds) {
            return StepStatus::Done;
        }
        frame.failure = "the clock shows " + std::to_string(clock()) + " s, not " +
                        std::to_string(clockBefore_ + scenes::kForkliftRewardSeconds);
        // The reward may take a few frames to arrive: stepFrames 0 to 5 keep waiting, 6 fails.
        return frame.stepFrames > 5 ? StepStatus::Failed : StepStatus::Running;
    });
    steps.add("a fresh rewarded ad brings the button back", kAdsStepLimit, [](StepFrame& frame) {
        return waitOnAds(frame, buttonShown(frame.engine), 10.f, "the button did not come back");
    });
}

} // namespace app
