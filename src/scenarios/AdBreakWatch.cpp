/*
 * Compares the ad's state and the game clock with those of the previous step() to judge one ad.
 * Until the ad closes, wall-time limits decide the outcome; after that, the count of held frames
 * and the restart of the game clock do.
 */
#include "scenarios/AdBreakWatch.h"

#include "platform/ads/MobileAds.h"
#include "platform/core/Engine.h"
#include "scenarios/AdsServices.h"
#include "scenarios/AdsSteps.h"

namespace app {

// lastTime_ and closedAt_ keep their old values, as step() reads them only after it has set them
// anew.
void AdBreakWatch::start() {
    asked_ = Clock::now();
    wasUp_ = closed_ = false;
    heldFrames_ = 0;
}

StepStatus AdBreakWatch::step(const eng::Engine& engine, std::string& failure) {
    const bool up = eng::ads::MobileAds::fullScreenAdShowing();
    const double now = engine.time().time();
    const float waited = std::chrono::duration<float>(Clock::now() - asked_).count();
    waitForAds();
    if (up && wasUp_) {
        // Up before and after the frame that just ran, so it was up when that frame started.
        if (now != lastTime_) {
            failure = "game time ran on behind the ad";
            return StepStatus::Failed;
        }
        ++heldFrames_;
    }
    if (!up && wasUp_) {
        closed_ = true;
        closedAt_ = now;
    }
    wasUp_ = up;
    lastTime_ = now;
    if (!closed_) {
        // Both limits count from start(): an ad up at 4 s has until 10 s to close, not 14 s.
        if (waited > (up ? kCloseSeconds : kOpenSeconds)) {
            failure = up ? "the ad did not close" : "no full-screen ad came on screen";
            return StepStatus::Failed;
        }
        return StepStatus::Running;
    }
    if (heldFrames_ == 0) {
        failure = "the ad closed before a whole frame had passed behind it";
        return StepStatus::Failed;
    }
    if (now > closedAt_) {
        return StepStatus::Done;
    }
    if (waited > kCloseSeconds + kOpenSeconds) {
        failure = "game time did not run again after the ad closed";
        return StepStatus::Failed;
    }
    return StepStatus::Running;
}

} // namespace app
