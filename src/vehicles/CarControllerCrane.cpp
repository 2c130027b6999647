/*
 * Drives the wheels from the input axes in the physics step and handles engine pitch, speed gauge
 * and horn in the frame step. The two meet in starSCar, the throttle that CarMove() stores and
 * UpdateEnginePitch() reads. The wheel rules themselves live in the wheeled helpers.
 */
#include "vehicles/CarControllerCrane.h"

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

} // namespace

void CarControllerCrane::onFirstRun() {
    audioSourceCar->pitch = startPitch;
    rg->setCenterOfMass(COM->localPosition());
    wheeled::buildWheels(wheels, wheelsF, WColForward, wheelsB, WColBack, "CarControllerCrane");
}

void CarControllerCrane::UpdateEnginePitch() {
    eng::AudioSource& engineSound = *audioSourceCar;
    // The present pitch goes back in as the starting value, so each frame carries on from the
    // last.
    engineSound.pitch =
        wheeled::enginePitch(engineSound.pitch, starSCar, minPitch, maxPitch, time().deltaTime());
}

void CarControllerCrane::onFrame() {
    UpdateEnginePitch();
    UISpeedTractor::ShowSpeed(rg->speed(), 0.f, kGaugeTopSpeed);

    if (input().getKeyDown(keyControllerScript->beepSound) && keyHorn_Bool) {
        // A missing SoundSus or a missing audio source on it just leaves the horn silent.
        if (auto* sus = SoundSus ? SoundSus->getComponent<eng::AudioSource>() : nullptr) {
            sus->playOneShot(horn, 1.f);
        }
    }
}

void CarControllerCrane::CarMove(float throttle, float steer) {
    const KeyController& keys = *keyControllerScript;
    wheeled::drive(WColForward, WColBack, {maxSteer, maxAccel, maxBrake, braking_on_the_go},
                   throttle, steer, input().getKey(keys.handBrake),
                   input().getKeyUp(keys.handBrake));
    starSCar = throttle;
}

void CarControllerCrane::UpdateWheels() {
    wheeled::updateWheelMeshes(wheels, node().up(), wheelRadius, wheelOffset, time().deltaTime());
}

void CarControllerCrane::onPhysicsStep() {
    // Crane mode blocks driving: the wheels keep their last torques and steering.
    if (!blockCarController) {
        // Driving goes on while the flag is true. On this return starSCar keeps its last throttle,
        // so the engine pitch goes on following it, and the gauge is fed by onFrame() alone.
        return;
    }
    CarMove(input().getAxis("Vertical"), input().getAxis("Horizontal"));
    UpdateWheels();
    UISpeedTractor::ShowSpeed(rg->speed(), 0.f, kGaugeTopSpeed);
}

} // namespace game
