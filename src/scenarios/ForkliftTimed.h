#pragma once

#include "app/Scenario.h"
#include "scenarios/ForkliftMission.h"

#include <string>

namespace app {

// "forklift-timed": from the main menu, forklift play against the clock. Two cargo items are
// delivered while it is checked on screen that the clock stands still until the fork takes a
// cargo, runs while the cargo is carried, and gains the bonus and stops at each delivery; then
// a third cargo is lifted and held until the clock runs out, and the results panel must show
// the count and the money (10 per item).
class ForkliftTimed : public Scenario {
  public:
    static constexpr int kDeliveries = 2;
    static constexpr float kBonus = 30.f; // seconds per delivery
    static constexpr int kMoneyPerCargo = 10;

    ForkliftTimed();
    std::string_view name() const override { return "forklift-timed"; }
    std::string_view scene() const override { return "Giris"; }
    ScenarioStatus update(eng::Engine& engine, eng::ScriptedInputSource& input) override;
    std::string summary(const eng::Engine& engine) const override;

  private:
    ScenarioStatus fail(std::string why);
    ScenarioStatus watchClock(eng::Engine& engine);
    ScenarioStatus checkResults(eng::Engine& engine);

    ForkliftMission mission_;
    std::string failure_;
    bool levelSeen_ = false;
    float standing_ = 0.f; // the value a stopped clock must keep showing
    bool running_ = false; // the fork has taken a cargo, so the clock must be going down
    bool cargoOnFork_ = false; // lifted and not yet counted
    float lastShown_ = 0.f;
    int countSeen_ = 0; // deliveries the cargo count has shown
    float bonusBase_ = 0.f; // the clock just before the last delivery
    int bonusFrames_ = -1; // frames since a delivery whose bonus is not yet shown, or -1
    int bonusesSeen_ = 0;
    int pickUpsSeen_ = 0; // clock starts seen
    int lifts_ = 0; // cargo lifted on the fork
    int pausedFrames_ = 0;
    float finalClock_ = -1.f;
    std::string collected_;
    std::string money_;
};

} // namespace app
