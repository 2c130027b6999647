/*
 * Assembles a drivable four-wheeled chassis: a rigid body placed at its resting height, four
 * wheels, the CarControllerEX that works them, and looping engine and pump sounds.
 * buildWheeledMachine makes the rigid body and wheels before the controller, which is then wired
 * to them, and hands back plain pointers to the body, controller and hydraulics object. solidPart
 * and machineEngineClip give callers matching pieces: colliding boxes and a clip for the spec.
 */
#include "scenes/machineyard/WheeledMachine.h"

#include "platform/math/Rotation.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/ui/AudioClip.h"
#include "platform/ui/AudioSource.h"
#include "scenes/SceneKit.h"
#include "scenes/truckcrane/WheelSet.h"
#include "vehicles/CarControllerEX.h"

namespace scenes {

namespace {

using eng::Vec3;

constexpr float kHalfTravel = 0.15f; // of the 0.3 m suspension travel, resting half way
constexpr float kPumpVolume = 0.5f;

} // namespace

// The collider takes the same size as the drawn box, so what is seen and what is hit agree.
eng::GameObject& solidPart(eng::Engine& engine, const char* name, eng::Node& parent, Vec3 at,
                           Vec3 size, const std::shared_ptr<eng::Material>& look) {
    eng::GameObject& made = box(engine, name, &parent, at, size, look);
    boxCollider(made, size);
    return made;
}

std::shared_ptr<eng::AudioClip> machineEngineClip() {
    auto clip = std::make_shared<eng::AudioClip>();
    clip->name = "engine";
    clip->lengthSeconds = 2.f;
    return clip;
}

WheeledMachine buildWheeledMachine(eng::Engine& engine, const WheeledMachineSpec& spec) {
    WheeledMachine made;
    // Height of the body origin at which the tyres just touch the ground: the suspension top is
    // mountY from the origin and the wheel centre hangs half the travel below it. With the
    // defaults, 0.6 + 0.15 + 0.3 gives 1.05 m, so the mounts are at 0.75 and the wheel centres at
    // 0.6, one radius up.
    const float restHeight = spec.wheelRadius + kHalfTravel - spec.mountY;
    eng::GameObject& machine = engine.createObject(spec.name);
    machine.node().setPositionAndRotation(spec.position + Vec3(0.f, restHeight, 0.f),
                                          eng::angleAxis(spec.headingDegrees, Vec3(0.f, 1.f, 0.f)));
    made.body = &machine;
    eng::RigidBody& rigid = body(machine, spec.mass);
    rigid.angularDrag = 0.2f;

    const WheelSpec wheel{spec.wheelRadius, 0.45f, 60.f, spec.mass * 20.f, spec.mass * 2.f};
    const float x = spec.track / 2.f;
    // Front left, front right, rear left, rear right: the names below and the wheel indices given
    // to the controller rely on this order.
    const std::array<Vec3, 4> mounts{
        Vec3(-x, spec.mountY, spec.frontZ), Vec3(x, spec.mountY, spec.frontZ),
        Vec3(-x, spec.mountY, spec.rearZ), Vec3(x, spec.mountY, spec.rearZ)};
    const std::array<const char*, 4> names{"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
    std::array<BuiltWheel, 4> wheels{};
    for (std::size_t i = 0; i < mounts.size(); ++i) {
        wheels[i] = addWheel(engine, machine, names[i], mounts[i], wheel,
                             WheelMeshStyle::LaidByController, spec.tyre);
    }

    auto& drive = machine.addComponent<game::CarControllerEX>();
    drive.rg = &rigid;
    drive.WColForward = {wheels[0].collider, wheels[1].collider};
    drive.WColBack = {wheels[2].collider, wheels[3].collider};
    drive.wheelsF = {wheels[0].mesh, wheels[1].mesh};
    drive.wheelsB = {wheels[2].mesh, wheels[3].mesh};
    drive.wheelRadius = spec.wheelRadius;
    drive.wheelOffset = kHalfTravel;
    drive.maxSteer = 32.f;
    drive.maxAccel = spec.driveTorque;
    drive.maxBrake = 8000.f;
    drive.braking_on_the_go = 2500.f;
    drive.minPitch = 1.f;
    drive.maxPitch = 1.6f;
    // The controller's marker node and the rigid body take the same point and have to stay in
    // agreement.
    drive.COM = &node(engine, "CenterOfMass", &machine.node(), spec.centerOfMass).node();
    rigid.setCenterOfMass(spec.centerOfMass);
    auto& loop = node(engine, "EngineSound", &machine.node(), {0.f, 0.6f, 1.f})
                     .addComponent<eng::AudioSource>();
    loop.clip = spec.engineClip;
    loop.loop = true;
    drive.audioSourceCar = &loop;
    made.drive = &drive;

    eng::GameObject& hydraulics = node(engine, "Hydraulics", &machine.node(), {0.f, 0.3f, 0.f});
    auto& pump = hydraulics.addComponent<eng::AudioSource>();
    pump.clip = spec.engineClip;
    pump.loop = true;
    pump.volume = kPumpVolume;
    pump.playOnAwake = true;
    made.hydraulics = &hydraulics;
    return made;
}

} // namespace scenes
