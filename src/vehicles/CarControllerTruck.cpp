/*
 * Drives the truck in the physics step and runs the horn, the body lift and their sounds in the
 * frame step. Lifting shifts the suspension centres of all wheels by a small step per frame, and
 * CheckLiftTruck() then works out which directions are still open for the next one. The throttle
 * stored by CarMove() feeds the engine pitch.
 */
#include "vehicles/CarControllerTruck.h"

#include "keys/KeyController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/ui/AudioSource.h"
#include "vehicles/UISpeedTractor.h"
#include "vehicles/WheeledDrive.h"

namespace game {
namespace {

// Speed at the top of the gauge, metres per second.
constexpr float kGaugeTopSpeed = 29.f;

// Mathf-style clamp: never undefined when the range is reversed.
float clampTo(float value, float lo, float hi) {
    if (value < lo) {
        return lo;
    }
    return value > hi ? hi : value;
}

} // namespace

void CarControllerTruck::onFirstRun() {
    audioSourceCar->pitch = startPitch;
    rg->setCenterOfMass(COM->localPosition());
    wheeled::buildWheels(wheels, wheelsF, WColForward, wheelsB, WColBack, "CarControllerTruck");
}

void CarControllerTruck::UpdateEnginePitch() {
    eng::AudioSource& engineSound = *audioSourceCar;
    engineSound.pitch =
        wheeled::enginePitch(engineSound.pitch, starSCar, minPitch, maxPitch, time().deltaTime());
}

void CarControllerTruck::onFrame() {
    const KeyController& keys = *keyControllerScript;
    const eng::Input& in = input();

    UpdateEnginePitch();
    UISpeedTractor::ShowSpeed(rg->speed(), 0.f, kGaugeTopSpeed);

    // May be null; the lift below still works then, only without sound.
    eng::AudioSource* sus = SoundSus ? SoundSus->getComponent<eng::AudioSource>() : nullptr;
    if (in.getKeyDown(keys.beepSound) && keyHorn_Bool && sus != nullptr) {
        sus->playOneShot(horn, 1.f);
    }

    // Body lift, each direction while its key is held and its limit is not reached.
    if (in.getKey(keys.uPTruckLift) && storUpTruck && min_Bool) {
        // The direction has to be set before LiftTruck(), which takes the sign of its step from
        // it. CheckLiftTruck() comes last because it judges the height that step produced.
        liftTruck_Bool = true;
        LiftTruck();
        CheckLiftTruck();
    }
    if (in.getKey(keys.downTruckLift) && storUpTruck && max_Bool) {
        liftTruck_Bool = false;
        LiftTruck();
        CheckLiftTruck();
    }

    // Lift sounds follow the keys alone: raising loops, lowering plays once.
    if (sus == nullptr) {
        return;
    }
    if (in.getKeyDown(keys.uPTruckLift)) {
        sus->clip = suspension;
        sus->play();
        sus->loop = true;
    } else if (in.getKeyUp(keys.uPTruckLift)) {
        // The raising sound loops, so it has to be stopped before the closing sound plays.
        sus->stop();
        sus->playOneShot(suspensionStop, 1.f);
    }
    if (in.getKeyDown(keys.downTruckLift)) {
        sus->clip = suspension;
        sus->play();
        // Both directions share this source, so the loop flag left on by raising must be cleared.
        sus->loop = false;
    } else if (in.getKeyUp(keys.downTruckLift)) {
        sus->stop();
        sus->playOneShot(suspensionStop, 1.f);
    }
}

void CarControllerTruck::LiftTruck() {
    // Lowering a suspension centre lifts the body.
    const float step = speedWheelCol * time().deltaTime() * (liftTruck_Bool ? -1.f : 1.f);
    for (const auto& wheel : WColForward) {
        wheel->center.y += step;
        // After the loop this holds the height of the last front wheel, which stands for the whole
        // truck in the limit check. The rear wheels move by the same step but are not measured.
        maxminWheel = wheel->center.y;
    }
    for (const auto& wheel : WColBack) {
        wheel->center.y += step;
    }
}

void CarControllerTruck::CheckLiftTruck() {
    // Only the tracked value is clamped; the colliders' centres are not written here.
    maxminWheel = clampTo(maxminWheel, minWheelCol, maxWheelCol);
    // The exact comparison works because clampTo() returns the limit itself once it is passed.
    // With a minimum of 0.1, a height of 0.09 becomes 0.1, min_Bool turns false and raising stops,
    // while max_Bool still allows lowering.
    min_Bool = maxminWheel != minWheelCol;
    max_Bool = maxminWheel != maxWheelCol;
}

void CarControllerTruck::CarMove(float throttle, float steer) {
    const KeyController& keys = *keyControllerScript;
    wheeled::drive(WColForward, WColBack, {maxSteer, maxAccel, maxBrake, braking_on_the_go},
                   throttle, steer, input().getKey(keys.handBrake),
                   input().getKeyUp(keys.handBrake));
    // UpdateEnginePitch() reads this on the following frames.
    starSCar = throttle;
}

void CarControllerTruck::UpdateWheels() {
    wheeled::updateWheelMeshes(wheels, node().up(), wheelRadius, wheelOffset, time().deltaTime());
}

void CarControllerTruck::onPhysicsStep() {
    CarMove(input().getAxis("Vertical"), input().getAxis("Horizontal"));
    UpdateWheels();
    UISpeedTractor::ShowSpeed(rg->speed(), 0.f, kGaugeTopSpeed);
}

} // namespace game
