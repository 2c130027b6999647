/*
 * Applies throttle and steering in the physics step, then places the wheel meshes, and adjusts the
 * engine sound once per frame. Both steps rely on onFirstRun(), which sets the centre of mass and
 * builds the wheel list that UpdateWheels() goes through.
 */
#include "vehicles/CarControllerEX.h"

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/ui/AudioSource.h"
#include "vehicles/WheeledDrive.h"

namespace game {

void CarControllerEX::onFirstRun() {
    audioSourceCar->pitch = startPitch;
    audioSourceCar->play();
    rg->setCenterOfMass(COM->localPosition());
    wheeled::buildWheels(wheels, wheelsF, WColForward, wheelsB, WColBack, "CarControllerEX");
}

void CarControllerEX::UpdateEnginePitch() {
    eng::AudioSource& engineSound = *audioSourceCar;
    // Each frame starts from the pitch the last one left, with the latest physics step's throttle
    // as input.
    engineSound.pitch =
        wheeled::enginePitch(engineSound.pitch, starSCar, minPitch, maxPitch, time().deltaTime());
}

void CarControllerEX::onFrame() {
    UpdateEnginePitch();
}

void CarControllerEX::CarMove(float throttle, float steer) {
    wheeled::drive(WColForward, WColBack, {maxSteer, maxAccel, maxBrake, braking_on_the_go},
                   throttle, steer, input().getKey(eng::KeyCode::LeftShift),
                   input().getKeyUp(eng::KeyCode::LeftShift));
    // Kept for UpdateEnginePitch(), which runs in the frame step and has no throttle of its own.
    starSCar = throttle;
}

void CarControllerEX::UpdateWheels() {
    wheeled::updateWheelMeshes(wheels, node().up(), wheelRadius, wheelOffset, time().deltaTime());
}

void CarControllerEX::onPhysicsStep() {
    CarMove(input().getAxis("Vertical"), input().getAxis("Horizontal"));
    UpdateWheels();
}

} // namespace game
