/*
 * Turns the crane's cabin and raises or lowers its arm while keys are held, and moves the
 * instrument panel along with it. Each command moves its part by speed times frame time, nudges
 * the engine pitch, then steps the panel's own values and redraws them. Those values are counted
 * separately and not read back from the crane's nodes.
 */
#include "crane/CraneController.h"

#include "crane/InfoPanelCrane.h"
#include "keys/KeyController.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/math/Rotation.h"
#include "platform/math/Scalar.h"
#include "platform/ui/AudioSource.h"
#include "vehicles/CarControllerCrane.h"

namespace game {

namespace {
constexpr float kCranePitch = 1.89f; // engine pitch the working crane pulls towards
constexpr float kCranePitchRate = 0.8f; // approach factor per second
} // namespace

void CraneController::Arron0UP() {
    myRotationArrow0.x += speedArrow0 * time().deltaTime();
    applyArrow0();
}

void CraneController::Arron0DOWN() {
    myRotationArrow0.x -= speedArrow0 * time().deltaTime();
    applyArrow0();
}

// Clamps the stored angle (low bound first) and applies it to the pivot.
void CraneController::applyArrow0() {
    // The stored angle itself is limited, so holding a key at the end builds up no excess: with a
    // maximum of 70, a step to 70.4 is put back to 70 and the next step down shows at once.
    if (myRotationArrow0.x < minValueArrow0) {
        myRotationArrow0.x = minValueArrow0;
    } else if (myRotationArrow0.x > maxValueArrow0) {
        myRotationArrow0.x = maxValueArrow0;
    }
    arrow0->setLocalRotation(eng::fromEuler(myRotationArrow0));
}

void CraneController::SoundPitchCraneON() {
    eng::AudioSource& engineSound = *carControllerCraneScript->audioSourceCar;
    // A frame of 0.02 s gives a factor of 0.016, so the pitch climbs gradually over many calls.
    const float t = kCranePitchRate * time().deltaTime();
    engineSound.pitch = eng::clampedApproach(engineSound.pitch, kCranePitch, t);
}

void CraneController::kabinsagcalistir() {
    slew(+1.f);
}

void CraneController::kabinsolcalistir() {
    slew(-1.f);
}

// The cabin turns about the world's vertical; the dial turns the other way.
void CraneController::slew(float sign) {
    const float dt = time().deltaTime();
    rotationCrane->rotate(eng::Vec3(0.f, 1.f, 0.f), sign * speedRotationCrane * dt,
                          eng::Space::World);
    SoundPitchCraneON();
    InfoPanelCrane& panel = *InfoPanelCraneScript;
    // The dial has its own speed: at 10 degrees per second and 0.02 s, slew(+1) lowers rotZ by
    // 0.2. This must precede IndicatorCraneRot, which draws rotZ.
    panel.rotZ -= sign * panel.speesRotation * dt;
    panel.IndicatorCraneRot();
}

void CraneController::kolsistemkaldir() {
    Arron0UP();
    SoundPitchCraneON();
    InfoPanelCrane& panel = *InfoPanelCraneScript;
    panel.IndicatorCranePos2();
    panel.arrowPos2 -= panel.speesArrowPos2 * time().deltaTime();
    panel.InMeter();
    panel.IndicatorCranePos2();
    // The counter changes by one per call whatever the frame time, and only after the text is
    // written. From 0 it rests at -1 until the next call, where InMeter restores 0 before the
    // second IndicatorCranePos2 writes it.
    panel.meterArrowPos2 -= 1;
}

void CraneController::kolsistemindir() {
    Arron0DOWN();
    SoundPitchCraneON();
    InfoPanelCrane& panel = *InfoPanelCraneScript;
    panel.IndicatorCranePos2();
    panel.arrowPos2 += panel.speesArrowPos2 * time().deltaTime();
    panel.InMeter();
    panel.IndicatorCranePos2();
    panel.meterArrowPos2 += 1;
}

void CraneController::pollSlewLuffKeys() {
    const eng::Input& in = input();
    const KeyController& keys = *keyControllerScript;
    // startArrow_Bool follows the hook: pollHookKey sets it on release and clears it on stowing,
    // so the arm and cabin ignore these keys while the hook is stowed.
    const bool live = onOffCrane_Bool && startArrow_Bool;

    if (in.getKey(keys.rotationCraneLeft) && live) {
        kabinsagcalistir();
    } else if (in.getKey(keys.rotationCraneRight) && live) {
        kabinsolcalistir();
    }

    if (in.getKey(keys.arrowUp) && live) {
        kolsistemkaldir();
    } else if (in.getKey(keys.arrowDown) && live) {
        kolsistemindir();
    }
}

} // namespace game
