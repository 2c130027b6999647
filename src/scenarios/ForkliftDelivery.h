#pragma once

#include "app/Scenario.h"
#include "scenarios/ForkliftMission.h"

namespace app {

// "forklift-delivery": from the main menu, untimed forklift play; three cargo items are
// carried to the finish marker until the cargo count on screen shows 3.
class ForkliftDelivery : public Scenario {
  public:
    static constexpr int kDeliveries = 3;

    ForkliftDelivery();
    std::string_view name() const override { return "forklift-delivery"; }
    std::string_view scene() const override { return "Giris"; }
    ScenarioStatus update(eng::Engine& engine, eng::ScriptedInputSource& input) override;
    std::string summary(const eng::Engine& engine) const override;

  private:
    ForkliftMission mission_;
};

} // namespace app
