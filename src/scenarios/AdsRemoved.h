#pragma once

#include "app/Scenario.h"
#include "scenarios/ExtraTimeReward.h"
#include "scenarios/ScriptedPlayer.h"
#include "scenarios/StepSequence.h"

#include <memory>
#include <string>

namespace app {

class AdsServices;

// "ads-removed": a launch after the player removed ads ("RemoveAds" stored 1), against the
// reference services with every ad kind switched on and a launch count that the start-of-game
// app-open ad would pass. The controller still loads the four kinds, but no scene start
// requests a banner, neither the menu's start nor a return from the background shows the
// app-open ad, and the scene's trigger shows no interstitial or rewarded interstitial; the
// rewarded ad follows the remote switch still: the forklift's extra time is on offer and its
// reward reaches the clock. Needs a fresh data folder.
class AdsRemoved : public Scenario {
  public:
    AdsRemoved();
    ~AdsRemoved() override;

    std::string_view name() const override { return "ads-removed"; }
    std::string_view scene() const override { return "Giris"; }
    void prepare(eng::Engine& engine) override;
    ScenarioStatus update(eng::Engine& engine, eng::ScriptedInputSource& input) override;
    std::string summary(const eng::Engine& engine) const override;

  private:
    std::unique_ptr<AdsServices> services_;
    StepSequence steps_;
    ScriptedPlayer player_;
    ExtraTimeReward extraTime_;
};

} // namespace app
