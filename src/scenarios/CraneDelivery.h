#pragma once

#include "app/Scenario.h"
#include "scenarios/CraneOperator.h"
#include "scenarios/ScriptedPlayer.h"
#include "scenarios/StepSequence.h"
#include "scenarios/WindowSpeed.h"
#include "scenes/truckcrane/TruckCraneLayout.h"

#include <string>

namespace app {

// `crane-delivery`: in the TruckCrane level, starts the crane vehicle's engine with its button,
// switches crane mode on (key), puts the outriggers out and down, releases the hook, and then
// for each cargo item of the level swings the boom over it, pays out rope until the hook is in
// reach (the hook icon and the attach button show), attaches it (key), lifts it, swings it over
// its zone, lowers it onto the ground and releases it (key), until the level's completion
// panel shows. An item the zone takes away as it enters needs no release. Which zone takes which
// item follows the items' labels (tags): "Cargo" goes to the cargo zone, the others to the delivery
// zone, side by side.
class CraneDelivery : public Scenario {
  public:
    // The TruckCrane level with its own layout.
    CraneDelivery();
    // Another level built with the truck-crane builder: its scene name and the layout it was
    // built with (the crane vehicle parked at the origin facing +Z, as in the default layout).
    CraneDelivery(std::string scenarioName, std::string sceneName, scenes::TruckCraneLayout layout);

    std::string_view name() const override { return name_; }
    std::string_view scene() const override { return scene_; }
    ScenarioStatus update(eng::Engine& engine, eng::ScriptedInputSource& input) override;
    std::string summary(const eng::Engine& engine) const override;

  private:
    void addSetUp();
    void addDelivery(const scenes::TruckCraneLayout::CargoPlacement& crate, eng::Vec3 drop,
                     const scenes::TruckCraneLayout::ZonePlacement& zone);
    void addFinish();
    // Keeps what the summary reports: the game time and the zones' count.
    void observe(eng::Engine& engine);

    std::string name_;
    std::string scene_;
    scenes::TruckCraneLayout layout_;
    StepSequence steps_;
    CraneOperator crane_;
    ScriptedPlayer player_;
    WindowSpeed hookWatch_;
    float hookSpeed_ = 0.f; // fastest the hook was seen moving over a quarter second, m/s
    std::string failure_;
    double gameTime_ = 0.0;
    int delivered_ = 0; // items set down and released in a zone
    int counted_ = 0; // the zones' shared count
    bool complete_ = false;
};

} // namespace app
