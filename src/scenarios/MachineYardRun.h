#pragma once

#include "app/Scenario.h"
#include "scenarios/MotionWorkout.h"
#include "scenarios/ScriptedPlayer.h"
#include "scenarios/StepSequence.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace app {

// A machine-yard scenario: in the machine's yard, drives every motion of the machine to both
// ends through its keys and hold buttons (MotionWorkout: it stops exactly at its limit, or at
// the last step that fits, and every ram pair faces itself after every frame), then does the
// yard's task with the loader ("loader arm" and "loader bucket" motions): with a lift plan it
// first slides the bucket under a beam on its trestles, lifts it, carries it over the bay and
// tips it off; then it pushes the blocks ahead of the lowered bucket until the bay counts its
// target and the finish panel shows. Driving uses the arrow keys and Left Shift (brake).
class MachineYardRun : public Scenario {
  public:
    // The machine's motions and rams, once its level is built; false while it is not.
    using Survey =
        std::function<bool(eng::Engine&, std::vector<MachineMotion>&, std::vector<RamPair>&)>;

    struct LiftPlan {
        std::string beam; // lifted from its trestles and carried into the bay
        std::string block; // pushed in afterwards
        float bucketReach = 0.f; // m from the machine's origin to the bucket floor's middle
        float carryAngle = 0.f; // loader arm angle that carries the beam over the blocks
        float dumpAngle = 0.f; // loader bucket angle that tips the beam off
    };

    MachineYardRun(std::string name, std::string scene, std::string machine, Survey survey,
                   std::optional<LiftPlan> lift = std::nullopt);

    std::string_view name() const override { return name_; }
    std::string_view scene() const override { return scene_; }
    ScenarioStatus update(eng::Engine& engine, eng::ScriptedInputSource& input) override;
    std::string summary(const eng::Engine& engine) const override;

  private:
    void addSteps();
    void addLiftSteps(const LiftPlan& plan);
    // Holds the keys that bring the machine's origin to world z `targetZ` on the line x = 0
    // and stop it there; true once it stands there.
    bool driveTo(StepFrame& f, float targetZ);
    float machineSpeed(const eng::Engine& engine, bool firstFrame);
    const eng::GameObject* machine(const eng::Engine& engine) const;

    std::string name_;
    std::string scene_;
    std::string machine_; // the machine's object name
    Survey survey_;
    std::optional<LiftPlan> lift_;
    std::unique_ptr<MotionWorkout> workout_;
    StepSequence steps_;
    ScriptedPlayer player_;
    eng::Vec3 lastPosition_{0.f};
    int inBay_ = 0;
    int target_ = 0;
    double gameTime_ = 0.0;
};

} // namespace app
