#pragma once

#include "app/Scenario.h"
#include "platform/log/Log.h"
#include "scenarios/AdBreakWatch.h"
#include "scenarios/ExtraTimeReward.h"
#include "scenarios/ScriptedPlayer.h"
#include "scenarios/StepSequence.h"

#include <memory>
#include <string>

namespace eng {
namespace ads {
class Ad;
}
} // namespace eng

namespace app {

class AdsServices;
class CraneDelivery;

// "ads-launch": a first launch against the reference services with ads on (the USA settings)
// and house ads. The ad controller must appear 7 s after start and, once the house adapter
// reports ready, load the interstitial, app-open, rewarded and rewarded interstitial ads. The
// menu's own trigger ran at start, before the controller existed, so the banner comes with the
// next scene (the level select) and the menu's with the player's return to it. In between the
// player completes crane level 1: collecting its stars shows an interstitial, with game time
// held while it is up and running again after. Last, the forklift's extra time: a rewarded ad
// whose reward reaches the timed mode's clock. Needs a fresh data folder.
class AdsLaunch : public Scenario {
  public:
    AdsLaunch();
    ~AdsLaunch() override;

    std::string_view name() const override { return "ads-launch"; }
    std::string_view scene() const override { return "Giris"; }
    void prepare(eng::Engine& engine) override;
    ScenarioStatus update(eng::Engine& engine, eng::ScriptedInputSource& input) override;
    std::string summary(const eng::Engine& engine) const override;

  private:
    void addLaunchSteps();
    void addLevelSteps();

    eng::LogCapture log_;
    std::unique_ptr<AdsServices> services_;
    StepSequence steps_;
    ScriptedPlayer player_;
    eng::ScriptedInputSource* input_ = nullptr;
    std::unique_ptr<CraneDelivery> crane_;
    AdBreakWatch interstitialBreak_;
    bool interstitialSeen_ = false;
    std::shared_ptr<eng::ads::Ad> bannerBefore_; // the level select's, before the menu's
    ExtraTimeReward extraTime_;
    double controllerAt_ = -1.0;
};

} // namespace app
