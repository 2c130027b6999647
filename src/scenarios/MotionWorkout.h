#pragma once

#include "scenarios/MachineMotion.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Engine;
}

namespace app {

class ScriptedPlayer;

// Drives every motion of a machine to both of its ends, one after the other, through the keys
// and hold buttons, and checks after every frame that each ram pair faces itself and, when a
// motion has stopped (its reading unchanged for a few frames while held), that it stopped
// where its rule says. Rotary joints that park are then brought back near their park angle.
class MotionWorkout {
  public:
    enum class Status { Running, Done, Failed };

    MotionWorkout(std::vector<MachineMotion> motions, std::vector<RamPair> rams);

    // One frame: holds what the current phase needs on `player` (and presses or releases
    // its button), then judges the frame just played.
    Status update(eng::Engine& engine, ScriptedPlayer& player);

    const std::string& failure() const { return failure_; }
    // The motion of that name, or null.
    const MachineMotion* motion(std::string_view name) const;
    int motionsDone() const { return motion_; }
    int motionCount() const { return static_cast<int>(motions_.size()); }
    // The largest angle between a ram half's forward axis and its partner, degrees.
    float worstRamAngle() const { return worstRam_; }
    // What is being driven now, for progress lines.
    std::string currentPhase() const;

  private:
    enum class Phase { First, Second, Park };

    bool checkRams();
    // The motion's reading: the joint's signed angle, or the parts' positions (summed).
    eng::Vec3 reading(const MachineMotion& motion) const;
    // A failure text when the stopped motion is not where its rule says, else empty.
    std::string judgeEnd(const MachineMotion& motion, bool forwardEnd) const;
    bool phaseForward() const;
    void startPhase(eng::Engine& engine);
    void endPhase(eng::Engine& engine);

    std::vector<MachineMotion> motions_;
    std::vector<RamPair> rams_;
    int motion_ = 0;
    Phase phase_ = Phase::First;
    bool phaseStarted_ = false;
    bool buttonHeld_ = false;
    int frames_ = 0; // in this phase
    int steadyFrames_ = 0;
    float longestFrame_ = 0.f; // seconds, in this phase: one refused step at most is short
    eng::Vec3 last_{0.f};
    float worstRam_ = 0.f;
    std::string failure_;
};

// The signed turn of the node's local rotation about `axis` (a unit vector), degrees in
// (-180, 180]; exact for a rotation about that axis alone.
float turnAbout(const eng::Node& node, eng::Vec3 axis);

// Brings a rotary motion's joint to `angle`: true once it is within one step of `frameSeconds`
// there (then nothing is held), else holds the modifier and the key that turns it that way.
bool turnJointTo(const MachineMotion& motion, float angle, float frameSeconds,
                 ScriptedPlayer& player);

} // namespace app
