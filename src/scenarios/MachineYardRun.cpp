#include "scenarios/MachineYardRun.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "scenes/machineyard/GoalBay.h"
#include "scenes/machineyard/MachineYard.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace app {

namespace {

using eng::KeyCode;

constexpr float kPushSpeed = 1.5f; // m/s
constexpr int kBackOffFrames = 120;

// Holds the keys that drive the machine straight along the world's +z at about kPushSpeed,
// steering back onto the line x = 0.
void pushAhead(const eng::GameObject& machine, ScriptedPlayer& player, float speed) {
    const eng::Vec3 forward = machine.node().forward();
    const float heading = std::atan2(forward.x, forward.z); // radians, + towards +x
    const float steer = -(0.4f * machine.node().position().x + 2.f * heading);
    if (steer > 0.05f) {
        player.hold(KeyCode::RightArrow);
    } else if (steer < -0.05f) {
        player.hold(KeyCode::LeftArrow);
    }
    if (speed < kPushSpeed) {
        player.hold(KeyCode::UpArrow);
    }
}

} // namespace

MachineYardRun::MachineYardRun(std::string name, std::string scene, std::string machine,
                               Survey survey)
    : name_(std::move(name)), scene_(std::move(scene)), machine_(std::move(machine)),
      survey_(std::move(survey)) {
    addSteps();
}

void MachineYardRun::addSteps() {
    steps_.add("find the machine", 2.f, [this](StepFrame& f) {
        std::vector<MachineMotion> motions;
        std::vector<RamPair> rams;
        if (!survey_(f.engine, motions, rams)) {
            return StepStatus::Running;
        }
        workout_ = std::make_unique<MotionWorkout>(std::move(motions), std::move(rams));
        return StepStatus::Done;
    });
    steps_.add("drive every motion to both ends", 400.f, [this](StepFrame& f) {
        switch (workout_->update(f.engine, f.player)) {
        case MotionWorkout::Status::Done:
            return StepStatus::Done;
        case MotionWorkout::Status::Failed:
            f.failure = workout_->currentPhase() + ": " + workout_->failure();
            return StepStatus::Failed;
        default:
            return StepStatus::Running;
        }
    });
    steps_.add("push the blocks into the bay", 90.f,
               [this, last = eng::Vec3(0.f)](StepFrame& f) mutable {
                   const eng::GameObject* machine = f.engine.find(machine_);
                   const auto* bay = f.engine.findObjectOfType<scenes::GoalBay>();
                   if (machine == nullptr || bay == nullptr) {
                       f.failure = "no machine or bay in the level";
                       return StepStatus::Failed;
                   }
                   const eng::Vec3 at = machine->node().position();
                   const float dt = f.engine.time().deltaTime();
                   const float speed = f.stepFrames > 0 && dt > 0.f
                                           ? glm::dot(at - last, machine->node().forward()) / dt
                                           : 0.f;
                   last = at;
                   inBay_ = bay->count();
                   target_ = bay->target;
                   if (bay->complete()) {
                       return StepStatus::Done;
                   }
                   pushAhead(*machine, f.player, speed);
                   return StepStatus::Running;
               });
    steps_.add("back away and see the finish panel", 10.f, [this](StepFrame& f) {
        const auto* bay = f.engine.findObjectOfType<scenes::GoalBay>();
        inBay_ = bay->count();
        if (f.stepFrames < kBackOffFrames) {
            f.player.hold(KeyCode::DownArrow);
            return StepStatus::Running;
        }
        if (ScriptedPlayer::see(f.engine, scenes::yard_names::kFinish) == nullptr) {
            f.failure = "the finish panel is not shown";
            return StepStatus::Failed;
        }
        return bay->complete() ? StepStatus::Done : StepStatus::Running;
    });
}

ScenarioStatus MachineYardRun::update(eng::Engine& engine, eng::ScriptedInputSource& input) {
    gameTime_ = engine.time().time();
    const ScenarioStatus status = steps_.update(engine, player_);
    player_.apply(input);
    return status;
}

std::string MachineYardRun::summary(const eng::Engine& /*engine*/) const {
    char line[256];
    const int done = workout_ ? workout_->motionsDone() : 0;
    const int count = workout_ ? workout_->motionCount() : 0;
    const float ram = workout_ ? workout_->worstRamAngle() : 0.f;
    std::snprintf(line, sizeof line,
                  "%d of %d motions driven to both ends, rams aimed within %.4f degrees, %d of "
                  "%d blocks in the bay, game time %.1f s",
                  done, count, ram, inBay_, target_, gameTime_);
    std::string text = line;
    if (!steps_.failure().empty()) {
        text += "; " + steps_.failure();
    } else if (!steps_.currentStep().empty()) {
        text += "; was at: " + std::string(steps_.currentStep());
        if (workout_ && workout_->motionsDone() < workout_->motionCount()) {
            text += " (" + workout_->currentPhase() + ")";
        }
    }
    return text;
}

} // namespace app
