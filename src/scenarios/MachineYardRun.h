#pragma once

#include "app/Scenario.h"
#include "scenarios/MotionWorkout.h"
#include "scenarios/ScriptedPlayer.h"
#include "scenarios/StepSequence.h"

#include <functional>
#include <memory>
#include <string>

namespace app {

// A machine-yard scenario: in the machine's yard, drives every motion of the machine to both
// ends through its keys and hold buttons (MotionWorkout: it stops exactly at its limit, or at
// the last step that fits, and every ram pair faces itself after every frame), parks the
// loader, then pushes the blocks into the bay with the lowered bucket until the bay counts
// its target and the finish panel shows. Driving uses the arrow keys.
class MachineYardRun : public Scenario {
  public:
    // The machine's motions and rams, once its level is built; false while it is not.
    using Survey =
        std::function<bool(eng::Engine&, std::vector<MachineMotion>&, std::vector<RamPair>&)>;

    MachineYardRun(std::string name, std::string scene, std::string machine, Survey survey);

    std::string_view name() const override { return name_; }
    std::string_view scene() const override { return scene_; }
    ScenarioStatus update(eng::Engine& engine, eng::ScriptedInputSource& input) override;
    std::string summary(const eng::Engine& engine) const override;

  private:
    void addSteps();

    std::string name_;
    std::string scene_;
    std::string machine_; // the machine's object name
    Survey survey_;
    std::unique_ptr<MotionWorkout> workout_;
    StepSequence steps_;
    ScriptedPlayer player_;
    int inBay_ = 0;
    int target_ = 0;
    double gameTime_ = 0.0;
};

} // namespace app
