/*
 * Plays a truck-crane level by script, from starting the engine to the completion panel. The
 * constructor turns the layout into one long list of steps: the set-up, a block of steps for each
 * crate that has a matching zone, and the final check. Each frame update first measures the hook
 * and the level's state, then lets the current step ask CraneOperator for key presses on player_,
 * and finally passes those presses to the input. Steps judge progress by what the scene shows,
 * such as object positions, buttons and slings. A hook that moves too fast ends the run whatever
 * the step.
 */
#include "scenarios/CraneDelivery.h"

#include "platform/core/Engine.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/Text.h"
#include "scenarios/SteadyWatch.h"
#include "scenes/truckcrane/TruckCraneLevel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

namespace app {

namespace {

using Kind = scenes::TruckCraneLayout::ZonePlacement::Kind;
using Crate = scenes::TruckCraneLayout::CargoPlacement;
using Zone = scenes::TruckCraneLayout::ZonePlacement;

// Working heights: the boom head stays this high, so the rope never runs long; crates are
// carried with their bottom this high, above the zones' walls.
constexpr float kHeadHeight = 7.3f; // m
constexpr float kCarryHeight = 3.f; // m
constexpr float kHookHalfHeight = 0.35f; // m, the hook's block below its centre
// Together with the hook's half height this sets how far the hook rises before the boom swings on
// to the next crate.
constexpr float kHookClearance = 1.5f; // m above a released crate
// Switch keys are pressed on a step's frames 0, 30, 60 and so on. The step tests for the result
// before pressing, so the gap gives a press time to take effect; pressing every frame could switch
// the thing back again.
constexpr int kRetapFrames = 30;
// A hook seen moving faster than this for a quarter of a second was thrown by the physics, not
// by the crane: slewing and telescoping together carry it at about 4 m/s.
constexpr float kWildHookSpeed = 6.f; // m/s

// Distance over the ground with height left out, so a hook high above a crate can still count as
// being over it. Offsets of 3 m in x and 4 m in z give 5 m, whatever y is.
float flatDistance(eng::Vec3 a, eng::Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

float frameSeconds(const eng::Engine& engine) {
    return engine.time().deltaTime();
}

// The crate's slings are drawn while it hangs from the hook.
bool slung(const eng::Engine& engine, const std::string& crate) {
    const eng::GameObject* slings = engine.find(crate + "Slings");
    return slings != nullptr && slings->getComponent<eng::LineRenderer>() != nullptr;
}

const eng::GameObject* seen(const eng::Engine& engine, const std::string& name) {
    return ScriptedPlayer::see(engine, name);
}

} // namespace

CraneDelivery::CraneDelivery()
    : CraneDelivery("crane-delivery", scenes::kTruckCraneScene, scenes::defaultTruckCraneLayout()) {
}

// Builds every step up front. The parameters have been moved from, so the body must read layout_
// and not layout. The steps capture this, so the scenario must stay at the same address once it is
// built.
CraneDelivery::CraneDelivery(std::string scenarioName, std::string sceneName,
                             scenes::TruckCraneLayout layout)
    : name_(std::move(scenarioName)), scene_(std::move(sceneName)), layout_(std::move(layout)) {
    addSetUp();
    int kargoDrops = 0;
    for (const Crate& crate : layout_.cargo) {
        // A crate tagged "Cargo" matches a cargo zone and any other tag matches a zone of another
        // kind. The first match is taken and the search stops; a crate without a match gets no
        // steps.
        const bool cargoZone = crate.tag == "Cargo";
        for (const auto& zone : layout_.zones) {
            if ((zone.kind == Kind::Cargo) != cargoZone) {
                continue;
            }
            // A copy, so the shift below moves the drop point and leaves the zone's centre as it
            // is. In a zone 8 m long the first crate goes 2 m below the centre in z, the second 2
            // m above it, and a third would get the first one's place again.
            eng::Vec3 drop = zone.center;
            if (!cargoZone) {
                // Side by side along the zone's length.
                drop.z += (kargoDrops++ % 2 == 0 ? -0.25f : 0.25f) * zone.size.z;
            }
            addDelivery(crate, drop, zone);
            break;
        }
    }
    addFinish();
}

void CraneDelivery::addSetUp() {
    steps_.add("find the crane's keys", 2.f, [this](StepFrame& f) {
        return crane_.findKeys(f.engine) ? StepStatus::Done : StepStatus::Running;
    });
    steps_.add("start the crane vehicle's engine", 3.f, [](StepFrame& f) {
        // The button is clicked on the step's first frame only. Later frames wait for the engine
        // sound to play, which is the sign that the engine runs.
        if (f.stepFrames == 0 && !ScriptedPlayer::click(f.engine, "StartCraneButton")) {
            f.failure = "no StartCraneButton on the screen";
            return StepStatus::Failed;
        }
        const eng::GameObject* engineSound = f.engine.find("CraneEngineSound");
        const auto* loop = engineSound ? engineSound->getComponent<eng::AudioSource>() : nullptr;
        return loop != nullptr && loop->isPlaying() ? StepStatus::Done : StepStatus::Running;
    });
    steps_.add("switch crane mode on", 3.f, [this](StepFrame& f) {
        if (seen(f.engine, "CranePad") != nullptr) { // the pad shows in crane mode only
            return StepStatus::Done;
        }
        if (f.stepFrames % kRetapFrames == 0) {
            crane_.switchCraneMode(f.player);
        }
        return StepStatus::Running;
    });
    // The lambda is mutable because it carries its own watch from frame to frame.
    steps_.add("push the outrigger beams out", 5.f,
               [this, watch = SteadyWatch()](StepFrame& f) mutable {
                   const eng::Vec3 beam = CraneOperator::position(f.engine, "BeamFL");
                   const bool stopped = watch.steady(beam, frameSeconds(f.engine), 0.01f, 5);
                   // The beams are also at rest before they start to move. Without the wait of
                   // more than 10 frames, that first standstill would pass for the end of their
                   // travel.
                   if (f.stepFrames > 10 && stopped) {
                       return StepStatus::Done;
                   }
                   crane_.beamsOut(f.player);
                   return StepStatus::Running;
               });
    steps_.add("lower the outrigger feet", 5.f,
               [this, last = 0.f, still = 0](StepFrame& f) mutable {
                   const float foot = CraneOperator::position(f.engine, "FootFL").y;
                   // Counts frames in a row in which the foot's height changes by less than 0.1
                   // mm; any larger change starts the count again. Five such frames after the
                   // opening ones mean the foot has stopped.
                   still = std::abs(foot - last) < 1e-4f ? still + 1 : 0;
                   last = foot;
                   if (f.stepFrames > 10 && still >= 5) {
                       return StepStatus::Done;
                   }
                   crane_.feetDown(f.player);
                   return StepStatus::Running;
               });
    steps_.add("release the hook", 3.f, [this](StepFrame& f) {
        // The rest rope is visible while the hook is still stowed, so its absence ends the step.
        if (seen(f.engine, "RestRope") == nullptr) {
            return StepStatus::Done;
        }
        if (f.stepFrames % kRetapFrames == 0) {
            crane_.switchHook(f.player);
        }
        return StepStatus::Running;
    });
}

// Adds the steps for one crate: reach it, hook it, lift it, carry it, set it down, let go and
// clear it. The lambdas hold copies of the name, sizes and positions, since the references and
// locals here are gone by the time the steps run.
void CraneDelivery::addDelivery(const Crate& crate, eng::Vec3 drop, const Zone& zone) {
    const eng::Vec3 zoneCenter = zone.center;
    // How far from the zone's centre a crate may be and still count as inside: a zone 4 m wide
    // gives 2.5 m to each side.
    const eng::Vec3 reach = zone.size / 2.f + eng::Vec3(0.5f); // the crate's half width
    const std::string name = crate.name;
    const float height = crate.size.y;
    const std::string attachButton = "Attach" + name + "Button";

    steps_.add("swing the boom over " + name, 60.f,
               [this, name, watch = SteadyWatch()](StepFrame& f) mutable {
                   const eng::GameObject* object = f.engine.find(name);
                   if (object == nullptr) {
                       f.failure = name + " is gone";
                       return StepStatus::Failed;
                   }
                   const eng::Vec3 target = object->node().position();
                   const eng::Vec3 hook = CraneOperator::position(f.engine, "Hook");
                   // Measured before aim can return early, so the watch sees every frame,
                   // including those in which the boom is still moving.
                   const bool calm = watch.steady(hook, frameSeconds(f.engine), 0.1f, 30);
                   if (!crane_.aim(f.engine, f.player, target, kHeadHeight)) {
                       return StepStatus::Running;
                   }
                   // Being on target is not enough: a swinging hook passes over the crate too, so
                   // it must also be calm.
                   return calm && flatDistance(hook, target) < 0.3f ? StepStatus::Done
                                                                    : StepStatus::Running;
               });
    steps_.add("pay out rope down to " + name, 30.f, [this, name, attachButton](StepFrame& f) {
        if (seen(f.engine, attachButton) != nullptr) {
            return StepStatus::Done;
        }
        const eng::GameObject* object = f.engine.find(name);
        const eng::Vec3 hook = CraneOperator::position(f.engine, "Hook");
        // The attach button was looked for first, so a hook below the crate's centre without it
        // has missed. Paying out more rope could not help.
        if (object == nullptr || hook.y < object->node().position().y) {
            f.failure = "the hook went down past " + name + " without reaching it";
            return StepStatus::Failed;
        }
        crane_.payOut(f.player);
        return StepStatus::Running;
    });
    steps_.add("attach " + name, 3.f, [this, name, attachButton](StepFrame& f) {
        // Both signs are needed: the slings show that this crate hangs on the hook, and the
        // missing button that the attach offer is over.
        if (slung(f.engine, name) && seen(f.engine, attachButton) == nullptr) {
            return StepStatus::Done;
        }
        if (f.stepFrames % kRetapFrames == 0) {
            crane_.switchCargo(f.player);
        }
        return StepStatus::Running;
    });
    steps_.add("lift " + name, 20.f, [this, name, height](StepFrame& f) {
        const eng::GameObject* object = f.engine.find(name);
        if (object == nullptr || !slung(f.engine, name)) {
            f.failure = name + " came off the hook";
            return StepStatus::Failed;
        }
        // position() is the crate's centre, so half its height is taken off to get the bottom. A
        // crate 1 m high is done when its centre reaches 3.5 m.
        if (object->node().position().y - height / 2.f >= kCarryHeight) {
            return StepStatus::Done;
        }
        crane_.haulIn(f.player);
        return StepStatus::Running;
    });
    steps_.add("swing " + name + " over its zone", 60.f,
               [this, name, drop, watch = SteadyWatch()](StepFrame& f) mutable {
                   const eng::GameObject* object = f.engine.find(name);
                   if (object == nullptr) {
                       f.failure = name + " is gone";
                       return StepStatus::Failed;
                   }
                   const eng::Vec3 at = object->node().position();
                   // Here the crate itself is watched and not the hook, since it is the crate that
                   // has to come down inside the zone. The limits are a little wider than for the
                   // empty hook.
                   const bool calm = watch.steady(at, frameSeconds(f.engine), 0.12f, 30);
                   if (!crane_.aim(f.engine, f.player, drop, kHeadHeight)) {
                       return StepStatus::Running;
                   }
                   return calm && flatDistance(at, drop) < 0.4f ? StepStatus::Done
                                                                : StepStatus::Running;
               });
    // Zones take some items away as they enter ("kargo"): a crate that vanishes over its zone
    // is delivered, with nothing left to release.
    steps_.add("lower " + name + " into its zone", 30.f,
               [this, name, height, zoneCenter, reach, last = eng::Vec3(0.f),
                watch = SteadyWatch()](StepFrame& f) mutable {
                   const eng::GameObject* object = f.engine.find(name);
                   if (object == nullptr) {
                       // The crate can no longer be asked where it is, so its position from the
                       // last frame it existed decides. Inside the zone's reach it counts as
                       // delivered; elsewhere it is a failure.
                       const eng::Vec3 off = last - zoneCenter;
                       if (std::abs(off.x) < reach.x && std::abs(off.z) < reach.z) {
                           ++delivered_;
                           return StepStatus::Done;
                       }
                       f.failure = name + " vanished outside its zone";
                       return StepStatus::Failed;
                   }
                   last = object->node().position();
                   const bool still = watch.steady(last, frameSeconds(f.engine), 0.05f, 20) &&
                                      std::abs(watch.verticalSpeed()) < 0.05f;
                   // On the ground means the bottom is less than 5 cm up and the crate has come to
                   // rest. A crate 1 m high needs its centre below 0.55 m. Until then rope is paid
                   // out.
                   if (last.y - height / 2.f < 0.05f && still) {
                       return StepStatus::Done;
                   }
                   crane_.payOut(f.player);
                   return StepStatus::Running;
               });
    steps_.add("release " + name, 3.f, [this, name](StepFrame& f) {
        // A crate that vanished while being lowered was counted in that step, so this exit adds
        // nothing to delivered_.
        if (f.engine.find(name) == nullptr) {
            return StepStatus::Done;
        }
        // Missing slings mean the crate is off the hook, and this is where a crate that stays in
        // its zone is counted. The test stands before the key press so that a released crate is
        // not picked up again.
        if (!slung(f.engine, name)) {
            ++delivered_;
            return StepStatus::Done;
        }
        if (f.stepFrames % kRetapFrames == 0) {
            crane_.switchCargo(f.player);
        }
        return StepStatus::Running;
    });
    steps_.add("raise the hook off " + name, 20.f, [this, name, height](StepFrame& f) {
        const eng::GameObject* object = f.engine.find(name);
        const eng::Vec3 hook = CraneOperator::position(f.engine, "Hook");
        // With the crate gone the ground serves as its top. The hook's centre must then reach 1.85
        // m, against 2.85 m above a crate 1 m high standing on the ground.
        const float top = object != nullptr ? object->node().position().y + height / 2.f : 0.f;
        if (hook.y - kHookHalfHeight >= top + kHookClearance) {
            return StepStatus::Done;
        }
        crane_.haulIn(f.player);
        return StepStatus::Running;
    });
}

void CraneDelivery::addFinish() {
    steps_.add("see the level complete", 3.f, [](StepFrame& f) {
        return seen(f.engine, "LevelComplete") != nullptr ? StepStatus::Done : StepStatus::Running;
    });
}

void CraneDelivery::observe(eng::Engine& engine) {
    gameTime_ = engine.time().time();
    const float speed =
        hookWatch_.update(CraneOperator::position(engine, "Hook"), engine.time().deltaTime());
    // Keeps the maximum of the whole run, so once the limit is passed every later update fails
    // too.
    hookSpeed_ = std::max(hookSpeed_, speed);
    counted_ = engine.settings().getInt("sayi", 0);
    complete_ = seen(engine, "LevelComplete") != nullptr;
}

ScenarioStatus CraneDelivery::update(eng::Engine& engine, eng::ScriptedInputSource& input) {
    // Comes before the steps so that a flung hook ends the run before any more keys are sent, and
    // so that the summary has this frame's values.
    observe(engine);
    if (hookSpeed_ > kWildHookSpeed) {
        char reason[96];
        std::snprintf(reason, sizeof reason, "the hook was flung at %.1f m/s", hookSpeed_);
        failure_ = reason;
        return ScenarioStatus::Failed;
    }
    // The steps only record presses on player_; apply then hands them to the input source, so it
    // has to follow the steps.
    const ScenarioStatus status = steps_.update(engine, player_);
    player_.apply(input);
    return status;
}

std::string CraneDelivery::summary(const eng::Engine& /*engine*/) const {
    char line[256];
    std::snprintf(line, sizeof line,
                  "%d of %zu items delivered, zone count %d, level complete: %s, game time %.1f s, "
                  "hook at most %.1f m/s",
                  delivered_, layout_.cargo.size(), counted_, complete_ ? "yes" : "no", gameTime_,
                  hookSpeed_);
    std::string text = line;
    // A failed step gives its own reason. Otherwise a step still open is named, which tells where
    // a run stopped by a frame or time limit had got to.
    if (!steps_.failure().empty()) {
        text += "; " + steps_.failure();
    } else if (!steps_.currentStep().empty()) {
        text += "; was at: " + std::string(steps_.currentStep());
    }
    if (!failure_.empty()) {
        text += "; " + failure_;
    }
    return text;
}

} // namespace app
