#pragma once

#include "app/Scenario.h"

#include <string>
#include <vector>

namespace app {

// "remote-first-launch-offline": the first launch with the services configured but nobody
// answering (a loopback port where nothing listens). The remote settings manager keeps the
// scene defaults, sends a new request 3 s after start and then every 62 s of game time after
// each failure, creates the ad controller 7 s after start, and stores nothing but the launch
// count. Plays 130 s of game time from the main menu.
class RemoteFirstLaunchOffline : public Scenario {
  public:
    std::string_view name() const override { return "remote-first-launch-offline"; }
    std::string_view scene() const override { return "Giris"; }
    void prepare(eng::Engine& engine) override;
    ScenarioStatus update(eng::Engine& engine, eng::ScriptedInputSource& input) override;
    std::string summary(const eng::Engine& engine) const override;

  private:
    ScenarioStatus check(eng::Engine& engine);
    std::string problem(eng::Engine& engine) const; // empty when all is as it should be

    std::vector<double> failures_; // game time of each failed download
    int lastCountdown_ = 0;
    std::string failure_;
};

} // namespace app
