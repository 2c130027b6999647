/*
 * Moves the crane's four racks and four supports between two stored local positions each, one
 * frame-sized step per call. A flag for each part picks which end it heads for, and a part moves
 * only in frames where something calls its step, so letting go of the keys leaves it where it
 * stands. pollOutriggerKeys turns held key chords into a flag and a step for one part. setAllRacks
 * and the two all-beams commands step four parts in one call and must be repeated each frame until
 * the ends are reached.
 */
#include "crane/CraneController.h"

#include "keys/KeyController.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/math/Scalar.h"

namespace game {

namespace {
void stepTowards(eng::Node& part, eng::Vec3 target, float step) {
    part.setLocalPosition(eng::moveTowards(part.localPosition(), target, step));
}
} // namespace

// The flag is only read here, so the caller has to set it first. The step is a distance: with
// speedRack 0.5 and a frame of 0.02 s the rack is asked to move 0.01.
void CraneController::RackFL() {
    stepTowards(*rackFL, rackFL_Bool ? uPRackFL : downRackFL, speedRack * time().deltaTime());
}

void CraneController::RackFR() {
    stepTowards(*rackFR, rackFR_Bool ? uPRackFR : downRackFR, speedRack * time().deltaTime());
}

void CraneController::RackBL() {
    stepTowards(*rackBL, rackBL_Bool ? uPRackBL : downRackBL, speedRack * time().deltaTime());
}

void CraneController::RackBR() {
    stepTowards(*rackBR, rackBR_Bool ? uPRackBR : downRackBR, speedRack * time().deltaTime());
}

// The supports follow the scheme of the racks but with speedSupport, and a true flag means the
// forSupport end.
void CraneController::SupportFL() {
    stepTowards(*supportFL, supportFL_Bool ? forSupportFL : backSupportFL,
                speedSupport * time().deltaTime());
}

void CraneController::SupportFR() {
    stepTowards(*supportFR, supportFR_Bool ? forSupportFR : backSupportFR,
                speedSupport * time().deltaTime());
}

void CraneController::SupportBL() {
    stepTowards(*supportBL, supportBL_Bool ? forSupportBL : backSupportBL,
                speedSupport * time().deltaTime());
}

void CraneController::SupportBR() {
    stepTowards(*supportBR, supportBR_Bool ? forSupportBR : backSupportBR,
                speedSupport * time().deltaTime());
}

void CraneController::ayaksistemac() {
    setAllRacks(true);
}

void CraneController::ayaksistemkapat() {
    setAllRacks(false);
}

// Corner by corner: flag, step, engine pitch.
void CraneController::setAllRacks(bool up) {
    // The flag goes first because RackFL reads it to choose its target; in the other order the
    // first step after a change of direction would still head for the old end.
    rackFL_Bool = up;
    RackFL();
    // The pitch approach runs once per corner, so one call of this command makes four approach
    // steps where a single key-driven rack makes one.
    SoundPitchCraneON();
    rackFR_Bool = up;
    RackFR();
    SoundPitchCraneON();
    rackBL_Bool = up;
    RackBL();
    SoundPitchCraneON();
    rackBR_Bool = up;
    RackBR();
    SoundPitchCraneON();
}

// The all-beams commands leave the beam flags and the engine pitch alone.
void CraneController::ayaksistemgenislet() {
    // Targets are passed directly, so a beam's flag may differ from where it was last sent. Key
    // handling is not misled by that, since pollOutriggerPair writes the flag before it steps the
    // beam.
    const float step = speedSupport * time().deltaTime();
    stepTowards(*supportFL, forSupportFL, step);
    stepTowards(*supportFR, forSupportFR, step);
    stepTowards(*supportBL, forSupportBL, step);
    stepTowards(*supportBR, forSupportBR, step);
}

void CraneController::ayaksistemdaralt() {
    const float step = speedSupport * time().deltaTime();
    stepTowards(*supportFL, backSupportFL, step);
    stepTowards(*supportFR, backSupportFR, step);
    stepTowards(*supportBL, backSupportBL, step);
    stepTowards(*supportBR, backSupportBR, step);
}

// With its modifier held, the first key sets the flag true, else the second key sets it false;
// then the part makes its step and the engine pitch rises.
void CraneController::pollOutriggerPair(eng::KeyCode modifier, eng::KeyCode first,
                                        eng::KeyCode second, bool& flag,
                                        void (CraneController::*routine)()) {
    const eng::Input& in = input();
    // If both direction keys are held the first wins, as the second is tested only in the else
    // branch. Outside crane mode neither branch is taken.
    if (in.getKey(modifier) && in.getKey(first) && onOffCrane_Bool) {
        flag = true;
    } else if (in.getKey(modifier) && in.getKey(second) && onOffCrane_Bool) {
        flag = false;
    } else {
        // Without a chord the flag keeps its last value, and skipping the routine is what holds
        // the part still.
        return;
    }
    (this->*routine)();
    SoundPitchCraneON();
}

void CraneController::pollOutriggerKeys() {
    const KeyController& k = *keyControllerScript;
    // The calls are independent, so several parts can move in one frame. The flag and the routine
    // passed together must belong to the same part: the routine reads that flag, and a mixed pair
    // would set one part's direction while stepping another.
    pollOutriggerPair(k.supportsFL_AB, k.supportsFL_A, k.supportsFL_B, rackFL_Bool,
                      &CraneController::RackFL);
    pollOutriggerPair(k.supportsFR_AB, k.supportsFR_A, k.supportsFR_B, rackFR_Bool,
                      &CraneController::RackFR);
    pollOutriggerPair(k.supportsBL_AB, k.supportsBL_A, k.supportsBL_B, rackBL_Bool,
                      &CraneController::RackBL);
    pollOutriggerPair(k.supportsBR_AB, k.supportsBR_A, k.supportsBR_B, rackBR_Bool,
                      &CraneController::RackBR);
    // The supportsLift keys drive the Support routines, while the plain supports keys above drive
    // the racks.
    pollOutriggerPair(k.supportsLiftFL_AB, k.supportsLiftFL_A, k.supportsLiftFL_B, supportFL_Bool,
                      &CraneController::SupportFL);
    pollOutriggerPair(k.supportsLiftFR_AB, k.supportsLiftFR_A, k.supportsLiftFR_B, supportFR_Bool,
                      &CraneController::SupportFR);
    pollOutriggerPair(k.supportsLiftBL_AB, k.supportsLiftBL_A, k.supportsLiftBL_B, supportBL_Bool,
                      &CraneController::SupportBL);
    pollOutriggerPair(k.supportsLiftBR_AB, k.supportsLiftBR_A, k.supportsLiftBR_B, supportBR_Bool,
                      &CraneController::SupportBR);
}

} // namespace game
