/*
 * Plays a coupling and towing run as a list of steps that read object positions and interface
 * state from the engine and answer with key holds, key taps and button clicks. Each update runs
 * the current step first and then applies the player's keys to the input source. State that one
 * step needs lives in its own lambda, while the coupling key and the measured results are members,
 * shared with later steps and the summary.
 */
#include "scenarios/TruckTrailer.h"

#include "keys/KeyController.h"
#include "platform/core/Engine.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Image.h"
#include "scenarios/SteadyWatch.h"
#include "scenes/truckcrane/TruckCraneLevel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace app {

namespace {

using eng::KeyCode;

constexpr KeyCode kForward = KeyCode::UpArrow;
constexpr KeyCode kReverse = KeyCode::DownArrow;
// Taps and clicks that have not taken effect are repeated at step frames 0, 30, 60 and so on.
constexpr int kRetapFrames = 30;
constexpr float kCouplingTolerance = 0.03f; // m along the truck between the points
constexpr float kHitchSlack = 0.15f; // m the king pin may drift off the fifth wheel
constexpr float kClearDistance = 12.f; // m between the coupling points before showing trailer 2

eng::Vec3 position(const eng::Engine& engine, const char* name) {
    const eng::GameObject* object = engine.find(name);
    // A missing object reads as the origin, so callers need no null check but cannot tell the two
    // apart.
    return object != nullptr ? object->node().position() : eng::Vec3(0.f);
}

float flatDistance(eng::Vec3 a, eng::Vec3 b) {
    // Height is left out, so suspension movement or a slope does not add to the distance.
    return std::hypot(a.x - b.x, a.z - b.z);
}

bool imageShown(const eng::Engine& engine, const char* name) {
    const eng::GameObject* object = engine.find(name);
    const auto* image = object != nullptr ? object->getComponent<eng::Image>() : nullptr;
    return image != nullptr && image->isActiveAndEnabled();
}

// The truck's speed along its own forward axis (m/s, negative when reversing), from how far it
// moved since the last frame.
class TruckSpeed {
  public:
    float update(const eng::Engine& engine) {
        const eng::GameObject* truck = engine.find("Truck");
        const eng::Vec3 at = truck->node().position();
        const float dt = engine.time().deltaTime();
        // The first call has no earlier position and reports 0. Projecting on the forward axis
        // drops sideways movement and gives the sign: 0.1 m backwards in 0.05 s is -2 m/s.
        const float speed =
            seen_ && dt > 0.f ? glm::dot(at - last_, truck->node().forward()) / dt : 0.f;
        last_ = at;
        seen_ = true;
        return speed;
    }

  private:
    eng::Vec3 last_{0.f};
    bool seen_ = false;
};

// Holds the throttle that moves the truck at `wanted` m/s (negative: reverse); nothing (the
// coasting brake) once it goes fast enough.
void drive(ScriptedPlayer& player, float speed, float wanted) {
    // A truck already faster than wanted gets no opposite throttle, because that would drive it
    // the other way instead of letting it slow down.
    if (wanted > 0.f && speed < wanted) {
        player.hold(kForward);
    } else if (wanted < 0.f && speed > wanted) {
        player.hold(kReverse);
    }
}

} // namespace

TruckTrailer::TruckTrailer() {
    addSteps();
}

std::string_view TruckTrailer::scene() const {
    return scenes::kTruckCraneScene;
}

// The steps run in the order they are added, and each relies on the state the one before it left.
// Several lambdas capture this, so the object must stay at the same address while its steps are in
// use.
void TruckTrailer::addSteps() {
    steps_.add("find the coupling key", 2.f, [this](StepFrame& f) {
        const auto* keys = f.engine.findObjectOfType<game::KeyController>();
        // The controller may not exist yet on the first frames, so its absence means waiting until
        // the time limit rather than failing at once.
        if (keys == nullptr) {
            return StepStatus::Running;
        }
        // Taken from the game's own binding, so the later taps follow whatever key is set there.
        couplingKey_ = keys->joinTrailer;
        return StepStatus::Done;
    });
    steps_.add("start the truck's engine", 3.f, [](StepFrame& f) {
        // Clicked on the first frame only; the remaining frames wait for the engine loop to play,
        // which is the sign that the start worked.
        if (f.stepFrames == 0 && !ScriptedPlayer::click(f.engine, "StartTruckButton")) {
            f.failure = "no StartTruckButton on the screen";
            return StepStatus::Failed;
        }
        const eng::GameObject* sound = f.engine.find("EngineSound");
        const auto* loop = sound != nullptr ? sound->getComponent<eng::AudioSource>() : nullptr;
        return loop != nullptr && loop->isPlaying() ? StepStatus::Done : StepStatus::Running;
    });
    steps_.add("reverse onto the trailer", 60.f,
               [this, speed = TruckSpeed()](StepFrame& f) mutable {
                   const float v = speed.update(f.engine);
                   const eng::GameObject* truck = f.engine.find("Truck");
                   const eng::Vec3 fifthWheel = position(f.engine, "CouplingPoint");
                   const eng::Vec3 kingPin = position(f.engine, "KingPin");
                   // How far the king pin still is behind the fifth wheel.
                   const float gap = -glm::dot(kingPin - fifthWheel, truck->node().forward());
                   // The full distance, including height and sideways offset, unlike the gap,
                   // which is measured along the truck. Its last value before this step ends is
                   // the one the summary reports.
                   missAtCoupling_ = glm::distance(kingPin, fifthWheel);
                   // A positive gap means the king pin is still behind the truck's coupling point.
                   // The wanted reverse speed is half the gap: 1 m gives 0.5 m/s, 5 m is capped at
                   // 1.5 m/s, and 0.1 m is raised from 0.05 to 0.06 m/s so that the truck does not
                   // stall short of the tolerance.
                   if (std::abs(gap) <= kCouplingTolerance) {
                       // Close enough: let the coasting brake hold the truck and look for the icon.
                       return imageShown(f.engine, "CouplingIcon") && std::abs(v) < 0.02f
                                  ? StepStatus::Done
                                  : StepStatus::Running;
                   }
                   // Slower as the points close in; creep forward again after an overshoot.
                   drive(f.player, v, gap > 0.f ? -std::clamp(0.5f * gap, 0.06f, 1.5f) : 0.06f);
                   return StepStatus::Running;
               });
    // The height of the stand legs on the first frame is the reference, so the test does not
    // depend on where the level places them.
    steps_.add("couple the trailer", 3.f, [this, legs = 0.f](StepFrame& f) mutable {
        const float height = position(f.engine, "StandLegs").y;
        if (f.stepFrames == 0) {
            legs = height;
        }
        // Tested before the tap below: the same key also uncouples, so once the coupling shows no
        // further tap may be sent.
        if (height > legs + 0.3f && !imageShown(f.engine, "CouplingIcon")) {
            coupledAt_ = f.engine.time().time();
            return StepStatus::Done;
        }
        if (f.stepFrames % kRetapFrames == 0) {
            f.player.tap(couplingKey_);
        }
        return StepStatus::Running;
    });
    steps_.add("tow the trailer 20 m", 60.f, [this, start = eng::Vec3(0.f)](StepFrame& f) mutable {
        const eng::Vec3 trailer = position(f.engine, "Trailer");
        if (f.stepFrames == 0) {
            start = trailer;
        }
        // Straight-line distance from where the tow began, not the length of the path driven.
        towed_ = flatDistance(trailer, start);
        const float apart =
            glm::distance(position(f.engine, "CouplingPoint"), position(f.engine, "KingPin"));
        // Checked before the distance, so a trailer that slips off the hitch fails the step even
        // on the frame that reaches 20 m.
        if (apart > kHitchSlack) {
            f.failure = "the trailer came off the hitch (" + std::to_string(apart) + " m)";
            return StepStatus::Failed;
        }
        if (towed_ >= kTowDistance) {
            return StepStatus::Done;
        }
        f.player.hold(kForward);
        return StepStatus::Running;
    });
    // No key is held here, so the truck coasts to rest. It must stay below 0.02 m/s for 30 frames
    // in a row, and a single faster frame restarts the count.
    steps_.add("stop the truck", 20.f, [watch = SteadyWatch()](StepFrame& f) mutable {
        const bool still =
            watch.steady(position(f.engine, "Truck"), f.engine.time().deltaTime(), 0.02f, 30);
        return still ? StepStatus::Done : StepStatus::Running;
    });
    steps_.add("uncouple the trailer", 3.f, [this, legs = 0.f](StepFrame& f) mutable {
        const float height = position(f.engine, "StandLegs").y;
        if (f.stepFrames == 0) {
            legs = height;
        }
        // The reverse of the coupling test: the legs have come down by more than 0.3 m from their
        // raised height.
        if (height < legs - 0.3f) {
            return StepStatus::Done;
        }
        if (f.stepFrames % kRetapFrames == 0) {
            f.player.tap(couplingKey_);
        }
        return StepStatus::Running;
    });
    steps_.add("drive clear of the trailer", 30.f, [](StepFrame& f) {
        // Measured between the two coupling points, which were together while towing, so this is
        // the room opened up since the trailer was released.
        if (flatDistance(position(f.engine, "CouplingPoint"), position(f.engine, "KingPin")) >=
            kClearDistance) {
            return StepStatus::Done;
        }
        f.player.hold(kForward);
        return StepStatus::Running;
    });
    steps_.add("stop clear of the trailer", 20.f, [watch = SteadyWatch()](StepFrame& f) mutable {
        const bool still =
            watch.steady(position(f.engine, "Truck"), f.engine.time().deltaTime(), 0.02f, 30);
        return still ? StepStatus::Done : StepStatus::Running;
    });
    steps_.add("show trailer 2", 3.f, [this](StepFrame& f) {
        // Looking before clicking means the button is not pressed again once the trailer is in
        // view.
        if (ScriptedPlayer::see(f.engine, "Trailer2") != nullptr) {
            trailer2Shown_ = true;
            return StepStatus::Done;
        }
        // The click is attempted only on the retap frames, and a missing button on one of those
        // ends the step at once instead of at the time limit.
        if (f.stepFrames % kRetapFrames == 0 &&
            !ScriptedPlayer::click(f.engine, "Trailer2Button")) {
            f.failure = "no Trailer2Button on the screen";
            return StepStatus::Failed;
        }
        return StepStatus::Running;
    });
    steps_.add("show trailer 2's picture", 3.f, [](StepFrame& f) {
        if (imageShown(f.engine, "Trailer2Picture")) {
            return StepStatus::Done;
        }
        if (f.stepFrames % kRetapFrames == 0 &&
            !ScriptedPlayer::click(f.engine, "Trailer2PictureButton")) {
            f.failure = "no Trailer2PictureButton on the screen";
            return StepStatus::Failed;
        }
        return StepStatus::Running;
    });
}

ScenarioStatus TruckTrailer::update(eng::Engine& engine, eng::ScriptedInputSource& input) {
    // Kept on each update, so the summary can give the time without asking the engine.
    gameTime_ = engine.time().time();
    const ScenarioStatus status = steps_.update(engine, player_);
    // Must follow the steps, which have just set the holds and taps that this passes on.
    player_.apply(input);
    return status;
}

std::string TruckTrailer::summary(const eng::Engine& /*engine*/) const {
    char line[256];
    const float miss = missAtCoupling_.value_or(0.f);
    // The time starts at -1, so zero or more means that coupling happened.
    if (coupledAt_ >= 0.0) {
        std::snprintf(line, sizeof line,
                      "coupled at %.1f s with the points %.3f m apart, towed %.1f m, trailer 2 "
                      "shown: %s, game time %.1f s",
                      coupledAt_, miss, towed_, trailer2Shown_ ? "yes" : "no", gameTime_);
    } else if (missAtCoupling_) {
        std::snprintf(line, sizeof line,
                      "not coupled (coupling points %.3f m apart), game time %.1f s", miss,
                      gameTime_);
    } else {
        std::snprintf(line, sizeof line, "not coupled, game time %.1f s", gameTime_);
    }
    std::string text = line;
    // A failure text already names its step. With neither a failure nor a current step, all steps
    // are done and nothing is added.
    if (!steps_.failure().empty()) {
        text += "; " + steps_.failure();
    } else if (!steps_.currentStep().empty()) {
        text += "; was at: " + std::string(steps_.currentStep());
    }
    return text;
}

} // namespace app
