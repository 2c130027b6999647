#pragma once

#include "app/Scenario.h"
#include "scenarios/ScriptedPlayer.h"
#include "scenarios/StepSequence.h"

#include "platform/math/Types.h"

#include <optional>
#include <string>

namespace app {

// `truck-trailer`: in the TruckCrane level, starts the truck's engine with its button, reverses
// straight onto the parked trailer until the coupling points meet (the coupling icon shows),
// couples with the coupling key, tows the trailer 20 m, uncouples, drives clear, and shows
// trailer 2 and its picture with their buttons. Driving uses the arrow keys.
class TruckTrailer : public Scenario {
  public:
    TruckTrailer();

    std::string_view name() const override { return "truck-trailer"; }
    std::string_view scene() const override;
    ScenarioStatus update(eng::Engine& engine, eng::ScriptedInputSource& input) override;
    std::string summary(const eng::Engine& engine) const override;

    static constexpr float kTowDistance = 20.f; // m

  private:
    void addSteps();

    StepSequence steps_;
    ScriptedPlayer player_;
    eng::KeyCode couplingKey_ = eng::KeyCode::None;
    double gameTime_ = 0.0;
    double coupledAt_ = -1.0;
    float towed_ = 0.f; // m the trailer moved while coupled
    // m between the coupling points while reversing onto the trailer; nothing before that.
    std::optional<float> missAtCoupling_;
    bool trailer2Shown_ = false;
};

} // namespace app
