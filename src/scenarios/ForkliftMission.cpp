/*
 * Plays the forklift level as a state machine: two menu taps, then a round of settling, driving to
 * a cargo, lifting, carrying it to the marker, lowering, backing out and waiting for the count.
 * The driving phases set wheel, pedal and fork on the pilot, and pilot_.update follows them in the
 * same call. lineOrigin_ and lineAxis_ describe the line being followed, first through the cargo
 * and, after the lift, through the marker. The cargo count on screen, not the position of the
 * crate, decides what is delivered and when the mission succeeds.
 */
#include "scenarios/ForkliftMission.h"

#include "platform/core/Engine.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/ui/Text.h"
#include "scenes/forklift/ForkliftParts.h"
#include "scenes/menu/MenuScene.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

namespace app {

namespace {

namespace names = scenes::forklift;
using Pedal = ForkliftPilot::Pedal;

// Approach point, metres out along the cargo's axis, for a truck that is not yet on the
// cargo's side; reached within kApproachReached. From there the truck follows the axis.
constexpr float kApproachFar = 15.f;
constexpr float kApproachReached = 3.f;
// A truck whose rear axle is farther out than this, and close enough to the axis, skips the
// approach point.
constexpr float kOnTheAxisSide = 7.f;
constexpr float kStopUnderCargo = 0.15f; // platform centre this far short of the crate centre
constexpr float kLiftHeight = 0.35f; // fork rise that carries the crate clear of the ground
constexpr float kBackOutDistance = 4.f; // clears the marker with the fork
constexpr float kAlignedLateral = 0.17f; // platform off the cargo's axis at the entry, at most
constexpr float kAlignedDegrees = 6.f;
// The fifth misaligned entry fails the run; the tally starts again after a counted delivery.
constexpr int kMaxRetreats = 4;
constexpr double kPhaseTimeout = 90.0; // seconds of game time any phase may take

eng::Vec3 flat(eng::Vec3 v) {
    return eng::Vec3(v.x, 0.f, v.z);
}

const char* phaseName(ForkliftMission::Phase phase) {
    using Phase = ForkliftMission::Phase;
    switch (phase) {
    case Phase::Menu:
    case Phase::ModeChoice:
    case Phase::WaitForLevel:
        return "starting from the menu";
    case Phase::Settle:
        return "waiting for the next cargo";
    case Phase::ToCargo:
        return "driving to the cargo";
    case Phase::Retreat:
        return "backing off to line up again";
    case Phase::Lift:
        return "lifting the cargo";
    case Phase::ToMarker:
        return "carrying the cargo to the marker";
    case Phase::Lower:
        return "setting the cargo down";
    case Phase::BackOut:
        return "backing out of the marker";
    case Phase::AwaitCount:
        return "waiting for the delivery to count";
    case Phase::Holding:
        return "holding the cargo";
    case Phase::Done:
    case Phase::Failed:
        break;
    }
    return "finished";
}

// Expects unit vectors. The clamp matters because rounding can push the dot product just past 1,
// where acos gives NaN.
float degreesBetween(eng::Vec3 a, eng::Vec3 b) {
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b), -1.f, 1.f)));
}

} // namespace

ForkliftMission::ForkliftMission(const char* modeButton, int deliveries, bool holdExtraCargo)
    : modeButton_(modeButton), deliveries_(deliveries), holdExtraCargo_(holdExtraCargo) {}

// Keeps the first reason, so a later failure cannot overwrite the cause.
void ForkliftMission::fail(std::string why) {
    if (phase_ != Phase::Failed) {
        failure_ = std::move(why);
        phase_ = Phase::Failed;
    }
}

double ForkliftMission::phaseSeconds(const eng::Engine& engine) const {
    return engine.time().time() - phaseStart_;
}

double ForkliftMission::levelSeconds(const eng::Engine& engine) const {
    return engine.time().time() - levelStart_;
}

void ForkliftMission::enter(eng::Engine& engine, Phase next) {
    phase_ = next;
    phaseStart_ = engine.time().time();
    // update() adds one before the phase's code runs, so the first pass through a phase sees 1,
    // which the menu taps and lift() test for.
    phaseFrames_ = 0;
}

int ForkliftMission::shownCount(eng::Engine& engine) const {
    eng::GameObject* object = engine.find(names::kCargoCount);
    const eng::Text* text = object != nullptr ? object->getComponent<eng::Text>() : nullptr;
    if (text == nullptr) {
        return -1;
    }
    // Stays -1 if the text does not begin with a number; trailing text is ignored, so "2/3" reads
    // as 2.
    int value = -1;
    std::from_chars(text->text.data(), text->text.data() + text->text.size(), value);
    return value;
}

ScenarioStatus ForkliftMission::update(eng::Engine& engine, eng::ScriptedInputSource& keys) {
    ++phaseFrames_;
    // These range tests depend on the order in which the Phase values are declared, so a new phase
    // has to be put in the right place.
    if (phase_ > Phase::Settle && phase_ < Phase::Done) {
        // Deliveries may also count away from the marker's routine: a finish marker shown at
        // the cargo's own place takes it at once.
        const int shown = shownCount(engine);
        // An unreadable count is -1 and therefore fails here as well.
        if (shown < delivered_) {
            fail("the cargo count fell to " + std::to_string(shown));
        } else {
            delivered_ = shown;
            if (delivered_ >= deliveries_ && !holdExtraCargo_) {
                enter(engine, Phase::Done);
            }
        }
    }
    // Holding is left out because it has no end of its own; WaitForLevel has its own limit in
    // frames.
    if (phase_ > Phase::WaitForLevel && phase_ < Phase::Holding &&
        phaseSeconds(engine) > kPhaseTimeout) {
        fail(std::string("stuck for ") + std::to_string(static_cast<int>(kPhaseTimeout)) +
             " s while " + phaseName(phase_));
    }
    switch (phase_) {
    case Phase::Menu:
    case Phase::ModeChoice: {
        // Started on the first pass only: start() puts the tap back to Idle, so repeating it would
        // keep the finger from ever completing the click.
        if (phaseFrames_ == 1) {
            tap_.start(phase_ == Phase::Menu ? scenes::menu_buttons::kPlay : modeButton_);
        }
        const ForkliftTap::State state = tap_.step(engine);
        if (state == ForkliftTap::State::Failed) {
            fail("menu button '" + std::string(tap_.button()) + "' is not there to tap");
        } else if (state == ForkliftTap::State::Done) {
            enter(engine, phase_ == Phase::Menu ? Phase::ModeChoice : Phase::WaitForLevel);
        }
        break;
    }
    case Phase::WaitForLevel:
        if (engine.scenes().activeName() == names::kTruck) {
            startLevel(engine);
        } else if (phaseFrames_ > 30) {
            fail("the mode button did not open the forklift level");
        }
        break;
    case Phase::Settle:
        pilot_.update(engine, keys);
        if (phaseSeconds(engine) > 1.0) {
            // The fork height after a second of rest is the base for lift(), which goes 0.35 above
            // it, and for lower(), which returns to within 0.01 of it.
            lowestFork_ = pilot_.forkPlatform().y;
            // With no cargo to be found the phase stays in Settle and looks again on the next
            // frame, until the phase timeout ends it.
            if (pickCargo(engine)) {
                enter(engine, Phase::ToCargo);
            }
        }
        break;
    case Phase::ToCargo:
        driveToCargo(engine);
        pilot_.update(engine, keys);
        break;
    case Phase::Retreat:
        retreat();
        pilot_.update(engine, keys);
        break;
    case Phase::Lift:
        lift(engine);
        pilot_.update(engine, keys);
        break;
    case Phase::ToMarker:
        driveToMarker(engine);
        pilot_.update(engine, keys);
        break;
    case Phase::Lower:
        lower(engine);
        pilot_.update(engine, keys);
        break;
    case Phase::BackOut:
        backOut();
        pilot_.update(engine, keys);
        // Measured flat from the spot that lower() recorded when the fork was down.
        if (glm::length(flat(pilot_.position() - backOutStart_)) >= kBackOutDistance) {
            pilot_.setPedal(Pedal::None);
            enter(engine, Phase::AwaitCount);
        }
        break;
    case Phase::AwaitCount:
        pilot_.setPedal(Pedal::None);
        pilot_.update(engine, keys);
        awaitCount(engine);
        break;
    case Phase::Holding:
        pilot_.setPedal(Pedal::None);
        pilot_.setFork(0);
        pilot_.update(engine, keys);
        break;
    case Phase::Done:
        break;
    case Phase::Failed:
        pilot_.releaseAll(engine, keys);
        break;
    }
    if (phase_ == Phase::Failed) {
        return ScenarioStatus::Failed;
    }
    return phase_ == Phase::Done ? ScenarioStatus::Succeeded : ScenarioStatus::Running;
}

void ForkliftMission::startLevel(eng::Engine& engine) {
    if (!pilot_.attach(engine)) {
        fail("the forklift level lacks the forklift or its wheel and pedals");
        return;
    }
    levelStart_ = engine.time().time();
    delivered_ = shownCount(engine);
    // A count that cannot be read comes back as -1 and fails here too.
    if (delivered_ != 0) {
        fail("the cargo count does not start at 0");
        return;
    }
    enter(engine, Phase::Settle);
}

bool ForkliftMission::pickCargo(eng::Engine& engine) {
    std::vector<eng::GameObject*> found;
    engine.findAllWithTag("Cargo", found);
    cargo_ = nullptr;
    for (eng::GameObject* candidate : found) {
        // The cargo just delivered is passed over, as it may still be found by its tag. Of the
        // others, the last one found is taken.
        if (candidate != deliveredCargo_.get()) {
            cargo_ = candidate;
        }
    }
    if (!cargo_) {
        return false;
    }
    lineOrigin_ = flat(cargo_->node().position());
    eng::Vec3 axis = flat(cargo_->node().forward());
    axis = glm::normalize(axis);
    // The axis is flipped if needed to point from the cargo to the truck. Distances along it are
    // then positive on the truck's side, and driving in means heading along -lineAxis_.
    if (glm::dot(pilot_.position() - lineOrigin_, axis) < 0.f) {
        axis = -axis;
    }
    lineAxis_ = axis;
    const eng::Vec3 fromCargo = flat(pilot_.rearAxle()) - lineOrigin_;
    const float along = glm::dot(fromCargo, axis);
    const float across = glm::length(fromCargo - axis * along);
    // 1 means follow the axis straight away, 0 means go to the approach point first. A rear axle 9
    // m out and 2 m across gives 1; 5 m out, or 6 m across, gives 0.
    waypoint_ = along > kOnTheAxisSide && across < 4.f ? 1 : 0;
    return true;
}

void ForkliftMission::driveToCargo(eng::Engine& engine) {
    if (!cargo_) {
        // Gone before the fork took it (delivered where it stood): the next one.
        if (pickCargo(engine)) {
            enter(engine, Phase::ToCargo);
        } else {
            fail("no cargo in the yard");
        }
        return;
    }
    const eng::Vec3 rear = flat(pilot_.rearAxle());
    if (waypoint_ == 0) {
        const eng::Vec3 point = lineOrigin_ + lineAxis_ * kApproachFar;
        const float wheel = pilot_.wheelTowards(point);
        pilot_.setWheel(wheel);
        // A wheel turned by more than 60 calls for the slower speed.
        pilot_.setPedal(pilot_.pedalFor(std::abs(wheel) > 60.f ? 1.2f : 2.5f));
        if (glm::length(point - rear) < kApproachReached) {
            waypoint_ = 1;
        }
        return;
    }
    pilot_.setWheel(pilot_.wheelAlong(lineOrigin_, -lineAxis_));

    // From here the fork platform is measured rather than the rear axle, because it is the
    // platform that has to end up under the crate.
    const eng::Vec3 platform = flat(pilot_.forkPlatform()) - lineOrigin_;
    const float platformAlong = glm::dot(platform, lineAxis_);
    const float platformAcross = glm::length(platform - lineAxis_ * platformAlong);
    // Alignment is judged only in this short stretch before the crate. At 1.5 m out, a platform
    // 0.2 m off the axis exceeds 0.17 and sends the truck back; from 1.2 m inwards the truck is
    // committed and drives on.
    if (platformAlong < 1.7f && platformAlong > 1.2f &&
        (platformAcross > kAlignedLateral ||
         degreesBetween(pilot_.forward(), -lineAxis_) > kAlignedDegrees)) {
        if (++retreats_ > kMaxRetreats) {
            fail("could not line the fork up with the cargo");
            return;
        }
        enter(engine, Phase::Retreat);
        return;
    }
    if (platformAlong <= kStopUnderCargo) {
        pilot_.setPedal(pilot_.pedalFor(0.f));
        // The lift waits until the truck has practically stopped.
        if (std::abs(pilot_.speed()) < 0.02f) {
            enter(engine, Phase::Lift);
        }
        return;
    }
    // The approach slows in stages: 2 at 10 m out, 1 at 5 m, 0.5 at 2 m.
    const float wanted = platformAlong > 8.f ? 2.f : platformAlong > 2.5f ? 1.f : 0.5f;
    pilot_.setPedal(pilot_.pedalFor(wanted));
}

void ForkliftMission::retreat() {
    pilot_.setWheel(0.f);
    pilot_.setPedal(pilot_.pedalFor(-1.f));
    const float along = glm::dot(flat(pilot_.rearAxle()) - lineOrigin_, lineAxis_);
    if (along > kApproachFar) {
        pilot_.setPedal(Pedal::None);
        waypoint_ = 1;
        // Set directly instead of through enter(), so the phase clock runs on and backing off
        // shares one timeout with the new approach.
        phase_ = Phase::ToCargo;
    }
}

void ForkliftMission::lift(eng::Engine& engine) {
    if (phaseFrames_ == 1) {
        // Noted before the carry, because the count can already rise on the way to the marker;
        // awaitCount() compares against this value.
        countAtPickUp_ = delivered_;
    }
    pilot_.setPedal(Pedal::None);
    pilot_.setWheel(0.f);
    if (pilot_.forkPlatform().y < lowestFork_ + kLiftHeight) {
        pilot_.setFork(+1);
        return;
    }
    pilot_.setFork(0);
    // Checks that the crate really went up with the fork, which has risen by 0.35 at this point.
    if (!cargo_ || cargo_->node().position().y < 0.15f) {
        fail("the fork rose without the cargo on it");
        return;
    }
    // Reached only by the extra pick-up: with three deliveries wanted, the fourth cargo is the one
    // held.
    if (delivered_ >= deliveries_ && holdExtraCargo_) {
        enter(engine, Phase::Holding);
        return;
    }
    eng::GameObject* marker = engine.findWithTag("Finish");
    if (marker == nullptr) {
        fail("no finish marker shown after the pick-up");
        return;
    }
    lineOrigin_ = flat(marker->node().position());
    // The new line runs from the marker to where the truck stands now, so the axis again points at
    // the truck and the drive in is along -lineAxis_.
    lineAxis_ = glm::normalize(flat(pilot_.position()) - lineOrigin_);
    enter(engine, Phase::ToMarker);
}

void ForkliftMission::driveToMarker(eng::Engine& engine) {
    if (!cargo_) {
        // Once the fork has left the marker for the first time, the marker counts a cargo
        // that is still on the fork: it is delivered (and removed) while the truck drives in.
        enter(engine, Phase::Lower);
        return;
    }
    const float wheel = pilot_.wheelAlong(lineOrigin_, -lineAxis_);
    pilot_.setWheel(wheel);
    // The cargo's own position is measured, not the truck's, as it is the cargo that has to reach
    // the marker.
    const float cargoAlong = glm::dot(flat(cargo_->node().position()) - lineOrigin_, lineAxis_);
    if (cargoAlong <= 0.2f) {
        pilot_.setPedal(pilot_.pedalFor(0.f));
        if (std::abs(pilot_.speed()) < 0.02f) {
            enter(engine, Phase::Lower);
        }
        return;
    }
    // A hard turn outranks distance: with the wheel beyond 60 the speed is 1.2 whether the cargo
    // is 10 m or 2 m away. Otherwise those distances give 2.5 and 0.8.
    const float wanted = std::abs(wheel) > 60.f ? 1.2f : cargoAlong > 4.f ? 2.5f : 0.8f;
    pilot_.setPedal(pilot_.pedalFor(wanted));
}

void ForkliftMission::lower(eng::Engine& engine) {
    pilot_.setPedal(Pedal::None);
    pilot_.setWheel(0.f);
    pilot_.setFork(-1);
    // The time limit lets the routine go on when the fork does not get all the way down within 4
    // seconds.
    if (pilot_.forkPlatform().y <= lowestFork_ + 0.01f || phaseSeconds(engine) > 4.0) {
        pilot_.setFork(0);
        backOutStart_ = flat(pilot_.position());
        enter(engine, Phase::BackOut);
    }
}

// Only steers and drives; update() checks the distance covered and ends the phase.
void ForkliftMission::backOut() {
    pilot_.setWheel(0.f);
    pilot_.setPedal(pilot_.pedalFor(-1.2f));
}

void ForkliftMission::awaitCount(eng::Engine& engine) {
    // Passes at once if the cargo was already counted during the carry or the lowering.
    if (delivered_ > countAtPickUp_) {
        // Remembered so that pickCargo() does not choose the same crate again.
        deliveredCargo_ = cargo_;
        cargo_ = nullptr;
        retreats_ = 0;
        enter(engine, Phase::Settle);
    } else if (phaseSeconds(engine) > 10.0) {
        fail("the delivery was not counted");
    }
}

} // namespace app
