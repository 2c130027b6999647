#pragma once

#include "scenes/SceneKit.h"
#include "scenes/truckcrane/WheelSet.h"

#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"

#include <array>
#include <string_view>

namespace game {
class KeyController;
}

namespace scenes {

// The scene values a wheeled controller of a six-wheeled vehicle gets from the level.
struct DriveSettings {
    float wheelRadius = 0.5f; // m, seats the meshes
    float suspensionRest = 0.15f; // m the meshes hang below their start when airborne
    float maxSteer = 30.f; // degrees
    float maxAccel = 0.f; // N m per driven wheel
    float maxBrake = 0.f; // N m, hand brake
    float coastingBrake = 0.f; // N m, with the throttle at 0
    float minPitch = 1.f;
    float maxPitch = 1.7f;
    eng::Vec3 centerOfMass{0.f}; // body frame
    std::string_view centerOfMassName = "CenterOfMass";
};

// Wires a wheeled controller (CarControllerTruck or CarControllerCrane, which share these
// fields) to its body and six wheels: the front pair steers, the four rear wheels drive. The
// centre of mass is set on the body at once too, so the parked vehicle sits level before the
// controller's first run.
template <class Drive>
void wireSixWheelDrive(eng::Engine& engine, eng::GameObject& vehicle, eng::RigidBody& rigid,
                       Drive& drive, const std::array<BuiltWheel, 6>& wheels,
                       game::KeyController* keys, const DriveSettings& settings) {
    drive.keyControllerScript = keys;
    drive.rg = &rigid;
    drive.WColForward = {wheels[0].collider, wheels[1].collider};
    drive.WColBack = {wheels[2].collider, wheels[3].collider, wheels[4].collider,
                      wheels[5].collider};
    drive.wheelsF = {wheels[0].mesh, wheels[1].mesh};
    drive.wheelsB = {wheels[2].mesh, wheels[3].mesh, wheels[4].mesh, wheels[5].mesh};
    drive.wheelOffset = settings.suspensionRest;
    drive.wheelRadius = settings.wheelRadius;
    drive.maxSteer = settings.maxSteer;
    drive.maxAccel = settings.maxAccel;
    drive.maxBrake = settings.maxBrake;
    drive.braking_on_the_go = settings.coastingBrake;
    drive.COM =
        &node(engine, settings.centerOfMassName, &vehicle.node(), settings.centerOfMass).node();
    rigid.setCenterOfMass(settings.centerOfMass);
    drive.minPitch = settings.minPitch;
    drive.maxPitch = settings.maxPitch;
}

} // namespace scenes
