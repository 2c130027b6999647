/*
 * Works through a machine's motions one at a time, each in a first phase, a second phase and, for
 * some joints, a parking phase. update() first judges the result of the input held before, then
 * holds the input for the next frame. An end counts as reached when the reading stays the same
 * under held input, and only then is the position compared with the motion's rule. The first
 * failure text is kept and ends the workout for good.
 */
#include "scenarios/MotionWorkout.h"

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/log/Log.h"
#include "platform/math/Scalar.h"
#include "scenarios/ScriptedPlayer.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace app {

namespace {

constexpr int kSteadyFrames = 6; // unchanged while held: the motion has stopped
// 2400 frames, or 40 seconds at 60 frames per second.
constexpr int kMostFrames = 60 * 40; // a phase that runs longer did not stop
constexpr float kAngleSlack = 0.002f; // degrees of readback error allowed at a limit
constexpr float kRamAiming = 0.01f; // degrees a ram half may be off its partner

// The pattern must take one string and then two floating-point values, in that order. Text beyond
// 199 characters is cut off.
std::string format(const char* pattern, const std::string& name, float a, float b) {
    char line[200];
    std::snprintf(line, sizeof line, pattern, name.c_str(), a, b);
    return line;
}

// Degrees between the node's forward axis and the direction to `target`, in double precision
// (an arc cosine of a float dot product alone is off by up to 0.05 degrees near 1).
float aimError(const eng::Node& from, const eng::Node& target) {
    const glm::dvec3 forward(from.forward());
    const glm::dvec3 to =
        glm::normalize(glm::dvec3(target.position()) - glm::dvec3(from.position()));
    // Both the cross and the dot product scale with the length of `forward`, so their ratio gives
    // the angle even if that vector is not exactly of unit length.
    return static_cast<float>(
        glm::degrees(std::atan2(glm::length(glm::cross(forward, to)), glm::dot(forward, to))));
}

} // namespace

float turnAbout(const eng::Node& node, eng::Vec3 axis) {
    const eng::Quat q = node.localRotation();
    const float along = glm::dot(eng::Vec3(q.x, q.y, q.z), axis);
    // A quaternion holds half the angle, hence the doubling. Its negated form is the same
    // rotation: 90 degrees may read as -135 * 2 = -270, which deltaAngle() brings back to 90.
    return eng::deltaAngle(0.f, glm::degrees(2.f * std::atan2(along, q.w)));
}

bool turnJointTo(const MachineMotion& motion, float angle, float frameSeconds,
                 ScriptedPlayer& player) {
    const float now = turnAbout(*motion.joint, motion.axis);
    if (std::abs(now - angle) <= motion.speed * frameSeconds) {
        return true;
    }
    // The forward key may lower the angle. With limits forward -10 and back 40, going from 5 to 0
    // needs the forward key; with the limits swapped it needs the back key.
    const bool forwardIncreases = motion.forwardLimit > motion.backLimit;
    player.hold(motion.modifier);
    player.hold((now < angle) == forwardIncreases ? motion.forward : motion.back);
    return false;
}

MotionWorkout::MotionWorkout(std::vector<MachineMotion> motions, std::vector<RamPair> rams)
    : motions_(std::move(motions)), rams_(std::move(rams)) {}

const MachineMotion* MotionWorkout::motion(std::string_view name) const {
    for (const MachineMotion& candidate : motions_) {
        if (candidate.name == name) {
            // Points into motions_, which is not changed after construction, so the pointer stays
            // valid as long as the workout does.
            return &candidate;
        }
    }
    return nullptr;
}

std::string MotionWorkout::currentPhase() const {
    if (motion_ >= motionCount()) {
        return "all motions done";
    }
    const char* what = phase_ == Phase::Park ? "park" : phaseForward() ? "forward end" : "back end";
    return motions_[static_cast<std::size_t>(motion_)].name + ": " + what;
}

bool MotionWorkout::phaseForward() const {
    const MachineMotion& motion = motions_[static_cast<std::size_t>(motion_)];
    // With forwardFirst false the first phase gives false, the back end. The result means nothing
    // while parking, so callers test for Park first.
    return (phase_ == Phase::First) == motion.forwardFirst;
}

bool MotionWorkout::checkRams() {
    for (const RamPair& ram : rams_) {
        const float toB = aimError(*ram.first, *ram.second);
        const float toA = aimError(*ram.second, *ram.first);
        // Recorded before the test, so the worst angle includes the one that fails.
        worstRam_ = std::max(worstRam_, std::max(toA, toB));
        if (toA > kRamAiming || toB > kRamAiming) {
            failure_ =
                format("ram %s not aimed at itself: %.3f / %.3f degrees off", ram.name, toB, toA);
            return false;
        }
    }
    return true;
}

eng::Vec3 MotionWorkout::reading(const MachineMotion& motion) const {
    if (motion.rule != MachineMotion::Rule::Slide) {
        return eng::Vec3(turnAbout(*motion.joint, motion.axis), 0.f, 0.f);
    }
    eng::Vec3 sum(0.f);
    for (const eng::Node* part : motion.parts) {
        sum += part->localPosition();
    }
    // The sum serves only to notice movement; judgeEnd() looks at each part by itself.
    return sum;
}

std::string MotionWorkout::judgeEnd(const MachineMotion& motion, bool forwardEnd) const {
    if (motion.rule == MachineMotion::Rule::Slide) {
        const auto& ends = forwardEnd ? motion.forwardEnds : motion.backEnds;
        for (std::size_t i = 0; i < motion.parts.size(); ++i) {
            // An exact comparison: a sliding part has to land on its end position without any
            // tolerance.
            if (motion.parts[i]->localPosition() != ends[i]) {
                return format("%s stopped %.5f m from its end (part %.0f)", motion.name,
                              glm::distance(motion.parts[i]->localPosition(), ends[i]),
                              static_cast<float>(i));
            }
        }
        return {};
    }
    const float angle = turnAbout(*motion.joint, motion.axis);
    const float limit = forwardEnd ? motion.forwardLimit : motion.backLimit;
    const float other = forwardEnd ? motion.backLimit : motion.forwardLimit;
    const float towards = limit > other ? 1.f : -1.f; // the sign of the steps to this limit
    // Positive means short of the limit whichever way it lies: limit -10, other end 40 and angle
    // -9.5 give 0.5. A joint refusing steps at 30 degrees per second with a longest frame of 0.02
    // s may be 0.602 short and passes; a clamped one fails.
    const float short_ = (limit - angle) * towards; // how far short of the limit
    float allowed = kAngleSlack;
    if (motion.rule == MachineMotion::Rule::Refuse) {
        allowed += motion.speed * longestFrame_;
    }
    if (short_ < -kAngleSlack || short_ > allowed) {
        return format("%s stopped at %.4f degrees, limit %.4f", motion.name, angle, limit);
    }
    return {};
}

void MotionWorkout::startPhase(eng::Engine& engine) {
    const MachineMotion& motion = motions_[static_cast<std::size_t>(motion_)];
    eng::logLine("scenario: " + currentPhase());
    frames_ = 0;
    steadyFrames_ = 0;
    // update() has already counted the current frame, which was played before this phase held
    // anything, so that time is dropped here.
    longestFrame_ = 0.f;
    last_ = reading(motion);
    buttonHeld_ = phase_ == Phase::First && !motion.firstButton.empty();
    if (buttonHeld_ && !ScriptedPlayer::pressButton(engine, motion.firstButton)) {
        failure_ = "no " + motion.firstButton + " on the screen";
    }
    phaseStarted_ = true;
}

void MotionWorkout::endPhase(eng::Engine& engine) {
    const MachineMotion& motion = motions_[static_cast<std::size_t>(motion_)];
    // The button is let go before the second phase, which uses the keys to drive the other way.
    if (buttonHeld_) {
        ScriptedPlayer::releaseButton(engine, motion.firstButton);
        buttonHeld_ = false;
    }
    phaseStarted_ = false;
    if (phase_ == Phase::First) {
        phase_ = Phase::Second;
    } else if (phase_ == Phase::Second && motion.parks) {
        phase_ = Phase::Park;
    } else {
        phase_ = Phase::First;
        // After the last motion this makes motion_ equal to the count, so test it before using it
        // as an index.
        ++motion_;
    }
}

MotionWorkout::Status MotionWorkout::update(eng::Engine& engine, ScriptedPlayer& player) {
    // Rams are checked before the test for completion, so the frame after the last phase is judged
    // too.
    if (!failure_.empty() || !checkRams()) {
        return Status::Failed;
    }
    if (motion_ >= motionCount()) {
        return Status::Done;
    }
    const MachineMotion& motion = motions_[static_cast<std::size_t>(motion_)];
    longestFrame_ = std::max(longestFrame_, engine.time().deltaTime());
    if (!phaseStarted_) {
        startPhase(engine);
        if (!failure_.empty()) {
            return Status::Failed;
        }
    } else {
        const eng::Vec3 now = reading(motion);
        steadyFrames_ = now == last_ ? steadyFrames_ + 1 : 0;
        last_ = now;
        // Parking ends by angle, and turnJointTo() holds the keys itself. The other phases end
        // after six unchanged readings in a row.
        if (phase_ == Phase::Park ? turnJointTo(motion, motion.park, longestFrame_, player)
                                  : steadyFrames_ >= kSteadyFrames) {
            if (phase_ != Phase::Park) {
                // Must come before endPhase(), which changes the phase that phaseForward() reads.
                failure_ = judgeEnd(motion, phaseForward());
                if (!failure_.empty()) {
                    return Status::Failed;
                }
            }
            endPhase(engine);
            return Status::Running; // the next phase starts with the next frame
        }
        if (++frames_ > kMostFrames) {
            failure_ = motion.name + " did not stop";
            return Status::Failed;
        }
    }

    // Input stays held at the limit too, so a steady reading means the motion was stopped and not
    // merely released.
    if (phase_ != Phase::Park && !buttonHeld_) {
        player.hold(motion.modifier);
        player.hold(phaseForward() ? motion.forward : motion.back);
    }
    return Status::Running;
}

} // namespace app
