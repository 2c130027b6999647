/*
 * Plays a machine yard level as a list of steps that the constructor builds once and update()
 * advances each frame. A step holds keys on the scripted player, and update() then passes those
 * keys to the input source. The first step creates the workout from the survey, so the steps that
 * use the workout must come after it. Driving steps share one stored position from which speed is
 * measured, and the bay counts are stored for the summary. With a lift plan, extra steps run
 * between the workout and the push and must leave the bucket low, level and behind the block.
 */
#include "scenarios/MachineYardRun.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "scenes/machineyard/GoalBay.h"
#include "scenes/machineyard/MachineYard.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace app {

namespace {

using eng::KeyCode;

constexpr float kPushSpeed = 1.5f; // m/s
// Must stay large enough for driveTo() to move a standing machine: at 0.2 m the wanted speed is
// 0.6 * 0.2 = 0.12 m/s, just outside the 0.1 m/s band in which no throttle is held.
constexpr float kArriveDistance = 0.2f; // m
constexpr float kStoppedSpeed = 0.05f; // m/s
// Counted in frames, so its length follows the frame rate: two seconds at 60 frames per second.
constexpr int kBackOffFrames = 120;

// Steers back onto the line x = 0, heading along +z; reversing turns the other way.
void keepOnLine(const eng::GameObject& machine, ScriptedPlayer& player, bool reversing) {
    const eng::Vec3 forward = machine.node().forward();
    const float heading = std::atan2(forward.x, forward.z); // radians, + towards +x
    const float x = machine.node().position().x;
    // Offset and heading are balanced against each other. At x = 1 with heading 0 the result is
    // -0.4, so left is held; at heading -0.2 the two terms cancel and the machine runs back to the
    // line at a shallow angle. In reverse the balance is at +0.2, because the tail leads.
    float steer = reversing ? 0.4f * x - 2.f * heading : -(0.4f * x + 2.f * heading);
    if (steer > 0.05f) {
        player.hold(KeyCode::RightArrow);
    } else if (steer < -0.05f) {
        player.hold(KeyCode::LeftArrow);
    }
}

} // namespace

MachineYardRun::MachineYardRun(std::string name, std::string scene, std::string machine,
                               Survey survey, std::optional<LiftPlan> lift)
    : name_(std::move(name)), scene_(std::move(scene)), machine_(std::move(machine)),
      survey_(std::move(survey)), lift_(std::move(lift)) {
    // Reads lift_ and fills steps_, so it has to wait until the members are initialised. The steps
    // capture this object's address.
    addSteps();
}

const eng::GameObject* MachineYardRun::machine(const eng::Engine& engine) const {
    return engine.find(machine_);
}

// Signed speed along the machine's forward axis, negative in reverse. Call it once per frame: it
// overwrites lastPosition_, so a second call in the same frame would measure no movement.
float MachineYardRun::machineSpeed(const eng::Engine& engine, bool firstFrame) {
    const eng::GameObject* body = machine(engine);
    const eng::Vec3 at = body->node().position();
    const float dt = engine.time().deltaTime();
    // On a step's first frame lastPosition_ may date from an earlier driving step, with arm steps
    // in between, so the speed is given as 0 instead of a false jump.
    const float speed =
        !firstFrame && dt > 0.f ? glm::dot(at - lastPosition_, body->node().forward()) / dt : 0.f;
    lastPosition_ = at;
    return speed;
}

bool MachineYardRun::driveTo(StepFrame& f, float targetZ) {
    const float speed = machineSpeed(f.engine, f.stepFrames == 0);
    const eng::GameObject& body = *machine(f.engine);
    const float ahead = targetZ - body.node().position().z;
    // The first frame's speed is 0 by definition, so arrival also needs stepFrames > 0; otherwise
    // a machine rolling through the target would count as stopped.
    if (std::abs(ahead) < kArriveDistance) {
        f.player.hold(KeyCode::LeftShift);
        return std::abs(speed) < kStoppedSpeed && f.stepFrames > 0;
    }
    // Slower as it closes in; the throttle against the motion brakes.
    const float wanted = std::clamp(0.6f * ahead, -kPushSpeed, kPushSpeed);
    // With 1 m to go the wanted speed is 0.6 m/s: forward is held below 0.5, back above 0.7, and
    // neither in between, which keeps the keys from flickering. The clamp takes over beyond 2.5 m.
    if (speed < wanted - 0.1f) {
        f.player.hold(KeyCode::UpArrow);
    } else if (speed > wanted + 0.1f) {
        f.player.hold(KeyCode::DownArrow);
    }
    // The measured speed picks the steering sense, not the key held, since a braking machine still
    // rolls the old way.
    keepOnLine(body, f.player, speed < 0.f);
    return false;
}

void MachineYardRun::addSteps() {
    steps_.add("find the machine", 2.f, [this](StepFrame& f) {
        std::vector<MachineMotion> motions;
        std::vector<RamPair> rams;
        // Both lists start empty on each try, so a survey that returns false leaves nothing behind
        // for the next one.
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
            // The phase goes in front of the reason, as in "loader arm: back end: loader arm did
            // not stop".
            f.failure = workout_->currentPhase() + ": " + workout_->failure();
            return StepStatus::Failed;
        default:
            return StepStatus::Running;
        }
    });
    if (lift_) {
        addLiftSteps(*lift_);
    }
    steps_.add("push the blocks into the bay", 90.f, [this](StepFrame& f) {
        const auto* bay = f.engine.findObjectOfType<scenes::GoalBay>();
        if (machine(f.engine) == nullptr || bay == nullptr) {
            f.failure = "no machine or bay in the level";
            return StepStatus::Failed;
        }
        const float speed = machineSpeed(f.engine, f.stepFrames == 0);
        // Stored before the completion test so that the summary also has the final count.
        inBay_ = bay->count();
        target_ = bay->target;
        if (bay->complete()) {
            return StepStatus::Done;
        }
        keepOnLine(*machine(f.engine), f.player, false);
        if (speed < kPushSpeed) {
            f.player.hold(KeyCode::UpArrow);
        }
        return StepStatus::Running;
    });
    steps_.add("back away and see the finish panel", 10.f, [this](StepFrame& f) {
        const auto* bay = f.engine.findObjectOfType<scenes::GoalBay>();
        inBay_ = bay->count();
        // The panel is looked for only after the reversing frames. If it is missing the step fails
        // at once, but a bay that is no longer complete keeps the step running.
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

void MachineYardRun::addLiftSteps(const LiftPlan& plan) {
    // The loader's arm and bucket, and a step that turns one of them to an angle.
    auto turn = [this](const char* motionName, float angle) {
        // Runs long after addLiftSteps() has returned, so it copies the angle and the name's
        // pointer; pass string literals as names. The motion is looked up here because workout_
        // does not exist yet when the steps are added.
        return [this, motionName, angle](StepFrame& f) {
            const MachineMotion* motion = workout_->motion(motionName);
            if (motion == nullptr) {
                f.failure = std::string("the machine has no ") + motionName;
                return StepStatus::Failed;
            }
            return turnJointTo(*motion, angle, f.engine.time().deltaTime(), f.player)
                       ? StepStatus::Done
                       : StepStatus::Running;
        };
    };
    auto zOf = [](const eng::Engine& engine, const std::string& name) {
        const eng::GameObject* object = engine.find(name);
        return object != nullptr ? object->node().position().z : 0.f;
    };
    auto bayZ = [](const eng::Engine& engine) {
        return engine.findObjectOfType<scenes::GoalBay>()->node().position().z;
    };

    // With the beam at z = 10 and a reach of 2.5 the origin is driven to 7.5, which puts the
    // middle of the bucket floor under the beam.
    steps_.add("slide the bucket under the beam", 30.f, [this, plan, zOf](StepFrame& f) {
        return driveTo(f, zOf(f.engine, plan.beam) - plan.bucketReach) ? StepStatus::Done
                                                                       : StepStatus::Running;
    });
    steps_.add("lift the beam off its trestles", 20.f, turn("loader arm", plan.carryAngle));
    // The turning step confirms only the joint's angle, so the beam's own height shows whether it
    // came along.
    steps_.add("see the beam lifted", 2.f, [plan](StepFrame& f) {
        const eng::GameObject* beam = f.engine.find(plan.beam);
        if (beam == nullptr || beam->node().position().y < 1.f) {
            f.failure = "the beam did not come up with the bucket";
            return StepStatus::Failed;
        }
        return StepStatus::Done;
    });
    steps_.add("carry the beam over the bay", 60.f, [this, plan, bayZ](StepFrame& f) {
        return driveTo(f, bayZ(f.engine) - plan.bucketReach) ? StepStatus::Done
                                                             : StepStatus::Running;
    });
    steps_.add("lower the arm in the bay", 20.f, turn("loader arm", 0.f));
    steps_.add("tip the beam off", 20.f, turn("loader bucket", plan.dumpAngle));
    steps_.add("level the bucket", 20.f, turn("loader bucket", 0.f));
    // The arm goes up again before reversing so that the bucket passes over the block, and comes
    // down only once the machine is behind it.
    steps_.add("raise the arm over the block", 20.f, turn("loader arm", plan.carryAngle));
    // For a block 1 m deep centred at z = 10 and a reach of 2.5, the back face is at 9.5, the
    // bucket's edge stops at 8.5 and the origin at 5.5.
    steps_.add("reverse behind the block", 60.f, [this, plan, zOf](StepFrame& f) {
        // The bucket's front edge a metre behind the block's back face.
        const float behind = zOf(f.engine, plan.block) - scenes::kBlockSize.z / 2.f - 1.f -
                             (plan.bucketReach + 0.5f);
        return driveTo(f, behind) ? StepStatus::Done : StepStatus::Running;
    });
    steps_.add("lower the bucket to the ground", 20.f, turn("loader arm", 0.f));
}

ScenarioStatus MachineYardRun::update(eng::Engine& engine, eng::ScriptedInputSource& input) {
    gameTime_ = engine.time().time();
    const ScenarioStatus status = steps_.update(engine, player_);
    // Applied after the steps have run, so the input source receives the keys chosen in this
    // frame.
    player_.apply(input);
    return status;
}

std::string MachineYardRun::summary(const eng::Engine& /*engine*/) const {
    char line[256];
    std::string text;
    // Each part appears only once it has data: the workout after the survey, the loads after the
    // push step has read a target.
    if (workout_) {
        std::snprintf(line, sizeof line,
                      "%d of %d motions driven to both ends, rams aimed within %.4f degrees, ",
                      workout_->motionsDone(), workout_->motionCount(), workout_->worstRamAngle());
        text = line;
    }
    if (target_ > 0) {
        std::snprintf(line, sizeof line, "%d of %d loads in the bay, ", inBay_, target_);
        text += line;
    }
    std::snprintf(line, sizeof line, "game time %.1f s", gameTime_);
    text += line;
    if (!steps_.failure().empty()) {
        text += "; " + steps_.failure();
    } else if (!steps_.currentStep().empty()) {
        text += "; was at: " + std::string(steps_.currentStep());
        // Left out when all motions are done, as the phase would then say nothing about the step
        // that was running.
        if (workout_ && workout_->motionsDone() < workout_->motionCount()) {
            text += " (" + workout_->currentPhase() + ")";
        }
    }
    return text;
}

} // namespace app
