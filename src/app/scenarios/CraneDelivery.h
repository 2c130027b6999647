#pragma once

#include "app/Scenario.h"
#include "app/scenarios/CraneOperator.h"
#include "app/scenarios/ScriptedPlayer.h"
#include "app/scenarios/StepSequence.h"
#include "scenes/truckcrane/TruckCraneLayout.h"

#include <string>

namespace app {

// `crane-delivery`: in the TruckCrane level, starts the crane vehicle's engine with its button,
// switches crane mode on (key), puts the outriggers out and down, releases the hook, and then
// for each cargo item of the level swings the boom over it, pays out rope until the hook is in
// reach (the hook icon and the attach button show), attaches it (key), lifts it, swings it over
// its zone, lowers it onto the ground and releases it (key), until the level's completion
// panel shows. Which zone takes which item follows the items' labels (tags): "Cargo" goes to
// the cargo zone, the others to the delivery zone, side by side.
class CraneDelivery : public Scenario {
  public:
    CraneDelivery();

    std::string_view name() const override { return "crane-delivery"; }
    std::string_view scene() const override;
    ScenarioStatus update(eng::Engine& engine, eng::ScriptedInputSource& input) override;
    std::string summary(const eng::Engine& engine) const override;

  private:
    void addSetUp();
    void addDelivery(const scenes::TruckCraneLayout::CargoPlacement& crate, eng::Vec3 drop);
    void addFinish();
    // Keeps what the summary reports: the game time and the zones' count.
    void observe(eng::Engine& engine);

    scenes::TruckCraneLayout layout_ = scenes::defaultTruckCraneLayout();
    StepSequence steps_;
    CraneOperator crane_;
    ScriptedPlayer player_;
    eng::Vec3 lastHook_{0.f};
    bool hookSeen_ = false;
    float hookSpeed_ = 0.f; // fastest the hook was seen moving, m/s
    std::string failure_;
    double gameTime_ = 0.0;
    int delivered_ = 0; // items set down and released in a zone
    int counted_ = 0; // the zones' shared count
    bool complete_ = false;
};

} // namespace app
