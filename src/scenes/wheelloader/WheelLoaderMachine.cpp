#include "machines/KinematicP.h"
#include "machines/MovePos.h"
#include "machines/MovePos2.h"
#include "machines/RotatePosA.h"
#include "machines/RotatePosB.h"
#include "machines/RotatePosC.h"
#include "machines/moveposyeni.h"
#include "platform/math/Rotation.h"
#include "scenes/SceneKit.h"
#include "scenes/machineyard/Ram.h"
#include "scenes/machineyard/WheeledMachine.h"
#include "scenes/wheelloader/WheelLoaderParts.h"

#include <glm/geometric.hpp>

namespace scenes::wheelloader {

namespace {

using eng::Vec3;

// The loader's joints turn about local z: their pivot frames face sideways, so x points
// along the arm (forward at the front, backward at the ripper) and +z angles lift.
const Vec3 kArmPivot{0.f, 0.9f, 0.7f};
const Vec3 kBucketPin{2.6f, -1.55f, 0.f}; // arm frame: the bucket rests on the ground at 0
constexpr float kTelescopeTravel = 0.6f;
constexpr float kArmSide = 1.3f; // |z| of the two arm beams in the arm frame
constexpr float kBucketWidth = 2.8f;

struct Looks {
    std::shared_ptr<eng::Material> paint = material(0.2f, 0.55f, 0.25f);
    std::shared_ptr<eng::Material> steel = material(0.3f, 0.3f, 0.32f);
    std::shared_ptr<eng::Material> chrome = material(0.8f, 0.82f, 0.85f);
    std::shared_ptr<eng::Material> tyre = material(0.08f, 0.08f, 0.08f);
    std::shared_ptr<eng::Material> glass = material(eng::Vec4(0.5f, 0.7f, 0.85f, 0.5f));
    std::shared_ptr<eng::Material> weight = material(0.25f, 0.25f, 0.25f);
};

// A beam from `from` to `tip`; a solid one also pushes blocks.
eng::GameObject& beam(eng::Engine& engine, const char* name, eng::Node& at, Vec3 from, Vec3 tip,
                      float thickness, const std::shared_ptr<eng::Material>& look,
                      bool solid = true) {
    const Vec3 along = tip - from;
    const Vec3 size(thickness, thickness, glm::length(along));
    eng::GameObject& made = solid ? solidPart(engine, name, at, from + along / 2.f, size, look)
                                  : box(engine, name, &at, from + along / 2.f, size, look);
    made.node().setLocalRotation(eng::lookRotation(along, Vec3(0.f, 1.f, 0.f)));
    return made;
}

void kinematicRam(WheelLoaderRig& rig, const Ram& ram) {
    auto& pair = rig.hydraulics->addComponent<game::KinematicP>();
    pair.Stan_1 = ram.first;
    pair.Stan_2 = ram.second;
}

eng::GameObject& sidewaysFrame(eng::Engine& engine, const char* name, eng::Node& machine, Vec3 at,
                               float yaw) {
    eng::GameObject& frame = node(engine, name, &machine, at);
    frame.node().setLocalEulerAngles(Vec3(0.f, yaw, 0.f));
    return frame;
}

void buildLoaderArm(eng::Engine& engine, const Looks& looks, WheelLoaderRig& rig) {
    eng::Node& machine = rig.machine->node();
    eng::GameObject& pivot = sidewaysFrame(engine, "ArmPivot", machine, kArmPivot, -90.f);
    eng::GameObject& arm = node(engine, "LoaderArm", &pivot.node());
    for (float z : {-kArmSide, kArmSide}) {
        beam(engine, z < 0.f ? "ArmBeamLeft" : "ArmBeamRight", arm.node(), Vec3(0.f, 0.f, z),
             Vec3(kBucketPin.x * 0.7f, kBucketPin.y * 0.7f, z), 0.22f, looks.paint);
    }
    const Vec3 along = glm::normalize(kBucketPin);
    eng::GameObject& telescope = node(engine, "ArmTelescope", &arm.node());
    for (float z : {-kArmSide, kArmSide}) {
        beam(engine, "TelescopeBeam", telescope.node(),
             Vec3(kBucketPin.x * 0.55f, kBucketPin.y * 0.55f, z),
             Vec3(kBucketPin.x, kBucketPin.y, z), 0.16f, looks.chrome);
    }
    eng::GameObject& link = node(engine, "BucketLink", &arm.node(), Vec3(1.2f, 0.1f, 0.f));
    box(engine, "BucketLinkBar", &link.node(), Vec3(0.f, 0.3f, 0.f), Vec3(0.14f, 0.7f, 0.14f),
        looks.steel);
    eng::GameObject& bucket = node(engine, "LoaderBucket", &telescope.node(), kBucketPin);
    solidPart(engine, "BucketFloor", bucket.node(), Vec3(0.5f, -0.3f, 0.f),
              Vec3(1.0f, 0.08f, kBucketWidth), looks.steel);
    solidPart(engine, "BucketBack", bucket.node(), Vec3(-0.02f, 0.1f, 0.f),
              Vec3(0.08f, 0.85f, kBucketWidth), looks.steel);
    eng::GameObject& clamp = node(engine, "BucketClamp", &bucket.node(), Vec3(-0.02f, 0.55f, 0.f));
    box(engine, "BucketClampPlate", &clamp.node(), Vec3(0.f, 0.4f, 0.f),
        Vec3(0.06f, 0.8f, kBucketWidth - 0.3f), looks.steel);

    auto& loader = rig.hydraulics->addComponent<game::RotatePosB>();
    loader.arm = &arm.node();
    loader.plate = &bucket.node();
    loader.Det = &link.node();
    loader.KeyAB1 = keys::kArm;
    loader.KeyFOR1 = keys::kForward;
    loader.KeyBAK1 = keys::kBack;
    loader.KeyAB2 = keys::kBucket;
    loader.KeyFOR2 = keys::kForward;
    loader.KeyBAK2 = keys::kBack;
    loader.armSpeed = 12.f;
    loader.plateSpeed = 25.f;
    loader.minArmAngle = 0.f; // on the ground
    loader.maxArmAngle = 45.f;
    loader.minPlateAngle = -90.f; // dumped
    loader.maxPlateAngle = 45.f; // curled back
    rig.loader = &loader;

    auto& grip = rig.hydraulics->addComponent<game::RotatePosA>();
    grip.target = &clamp.node();
    grip.myRotAxis = game::RotatePosA::RotAxis::ZAxis;
    grip.speed = 30.f;
    grip.minValue = -75.f; // closed over the load
    grip.maxValue = 0.f; // standing open
    grip.KeyAB = keys::kClamp;
    grip.KeyFOR = keys::kForward;
    grip.KeyBAK = keys::kBack;
    rig.clamp = &grip;

    auto& slide = rig.hydraulics->addComponent<game::MovePos>();
    slide.target = &telescope.node();
    slide.speed = 0.3f;
    slide.forwardPos = along * kTelescopeTravel;
    slide.rearPos = Vec3(0.f);
    slide.KeyAB = keys::kTelescope;
    slide.KeyFOR = keys::kForward;
    slide.KeyBAK = keys::kBack;
    rig.telescope = &slide;

    const auto& paint = looks.paint;
    const auto& chrome = looks.chrome;
    for (float side : {-1.f, 1.f}) {
        kinematicRam(rig, addRam(engine, side < 0.f ? "LiftRamLeft" : "LiftRamRight", machine,
                                 Vec3(1.1f * side, -0.2f, 2.0f), arm.node(),
                                 Vec3(1.0f, -0.75f, 1.1f * -side), 0.8f, 0.08f, paint, chrome));
    }
    kinematicRam(rig, addRam(engine, "TiltRam", arm.node(), Vec3(0.3f, 0.3f, 0.f), link.node(),
                             Vec3(0.f, 0.6f, 0.f), 0.6f, 0.07f, paint, chrome));
    kinematicRam(rig, addRam(engine, "LinkRod", link.node(), Vec3(0.f), bucket.node(),
                             Vec3(-0.05f, 0.35f, 0.f), 0.9f, 0.05f, looks.steel, chrome));
}

void buildRear(eng::Engine& engine, const Looks& looks, WheelLoaderRig& rig) {
    eng::Node& machine = rig.machine->node();
    const Vec3 weightIn(0.f, 0.35f, -2.0f);
    eng::GameObject& weight = node(engine, "Counterweight", &machine, weightIn);
    box(engine, "CounterweightBlock", &weight.node(), Vec3(0.f), Vec3(1.6f, 0.7f, 0.4f),
        looks.weight);
    auto& slide = rig.hydraulics->addComponent<game::moveposyeni>();
    slide.target = &weight.node();
    slide.speed = 0.25f;
    slide.forwardPos = weightIn + Vec3(0.f, 0.f, -0.5f);
    slide.rearPos = weightIn;
    slide.KeyAB = keys::kCounterweight;
    slide.KeyFOR = keys::kForward;
    slide.KeyBAK = keys::kBack;
    rig.counterweight = &slide;

    auto& outriggers = rig.hydraulics->addComponent<game::MovePos2>();
    for (float x : {-1.25f, 1.25f}) {
        const Vec3 up(x, -0.3f, -1.7f);
        eng::GameObject& leg =
            node(engine, x < 0.f ? "OutriggerLeft" : "OutriggerRight", &machine, up);
        box(engine, "OutriggerPost", &leg.node(), Vec3(0.f, 0.4f, 0.f), Vec3(0.16f, 0.8f, 0.16f),
            looks.steel);
        box(engine, "OutriggerPad", &leg.node(), Vec3(0.f), Vec3(0.5f, 0.06f, 0.5f), looks.steel);
        kinematicRam(rig, addRam(engine, x < 0.f ? "OutriggerRamLeft" : "OutriggerRamRight",
                                 machine, Vec3(x, 0.6f, -1.7f), leg.node(), Vec3(0.f, 0.45f, 0.f),
                                 0.45f, 0.06f, looks.paint, looks.chrome));
        if (x < 0.f) {
            outriggers.targetB = &leg.node();
            outriggers.rearPosB = up;
            outriggers.forwardPosB = up + Vec3(0.f, -0.65f, 0.f);
        } else {
            outriggers.target = &leg.node();
            outriggers.rearPos = up;
            outriggers.forwardPos = up + Vec3(0.f, -0.65f, 0.f);
        }
    }
    outriggers.speed = 0.35f;
    outriggers.KeyAB = keys::kOutriggers;
    outriggers.KeyFOR = keys::kForward;
    outriggers.KeyBAK = keys::kBack;
    rig.outriggers = &outriggers;

    eng::GameObject& pivot =
        sidewaysFrame(engine, "RipperPivot", machine, Vec3(0.f, -0.1f, -2.3f), 90.f);
    eng::GameObject& arm = node(engine, "RipperArm", &pivot.node());
    const Vec3 armTip(1.0f, -0.35f, 0.f);
    beam(engine, "RipperArmBeam", arm.node(), Vec3(0.f), armTip, 0.2f, looks.paint, false);
    eng::GameObject& tine = node(engine, "RipperTine", &arm.node(), armTip);
    beam(engine, "RipperTineBeam", tine.node(), Vec3(0.f), Vec3(0.1f, -0.45f, 0.f), 0.12f,
         looks.chrome, false);
    auto& ripper = rig.hydraulics->addComponent<game::RotatePosC>();
    ripper.arm = &arm.node();
    ripper.plate = &tine.node();
    ripper.KeyAB1 = keys::kRipper;
    ripper.KeyFOR1 = keys::kForward;
    ripper.KeyBAK1 = keys::kBack;
    ripper.KeyAB2 = keys::kTine;
    ripper.KeyFOR2 = keys::kForward;
    ripper.KeyBAK2 = keys::kBack;
    ripper.armSpeed = 10.f;
    ripper.plateSpeed = 15.f;
    ripper.minArmAngle = 0.f;
    ripper.maxArmAngle = 35.f;
    ripper.minPlateAngle = -30.f;
    ripper.maxPlateAngle = 40.f;
    rig.ripper = &ripper;
    kinematicRam(rig, addRam(engine, "RipperRam", machine, Vec3(0.f, 0.35f, -2.0f), arm.node(),
                             Vec3(0.7f, 0.f, 0.f), 0.45f, 0.07f, looks.paint, looks.chrome));
}

} // namespace

WheelLoaderRig buildWheelLoader(eng::Engine& engine, Vec3 position, float headingDegrees) {
    const Looks looks;
    WheeledMachineSpec spec;
    spec.name = kMachine;
    spec.position = position;
    spec.headingDegrees = headingDegrees;
    spec.mass = 7000.f;
    spec.wheelRadius = 0.7f;
    spec.mountY = -0.2f;
    spec.frontZ = 1.3f;
    spec.rearZ = -1.2f;
    spec.track = 2.2f;
    spec.driveTorque = 4200.f;
    spec.tyre = looks.tyre;
    spec.engineClip = machineEngineClip();
    const WheeledMachine chassis = buildWheeledMachine(engine, spec);

    eng::Node& at = chassis.body->node();
    solidPart(engine, "Chassis", at, {0.f, 0.1f, 0.f}, {1.5f, 0.9f, 4.2f}, looks.paint);
    solidPart(engine, "Cab", at, {0.f, 1.45f, -0.4f}, {1.4f, 1.8f, 1.4f}, looks.paint);
    box(engine, "CabWindscreen", &at, {0.f, 1.6f, 0.31f}, {1.2f, 1.1f, 0.02f}, looks.glass);
    box(engine, "EngineHood", &at, {0.f, 0.8f, -1.6f}, {1.3f, 0.5f, 1.1f}, looks.paint);

    WheelLoaderRig rig;
    rig.machine = chassis.body;
    rig.drive = chassis.drive;
    rig.hydraulics = chassis.hydraulics;
    buildLoaderArm(engine, looks, rig);
    buildRear(engine, looks, rig);
    return rig;
}

} // namespace scenes::wheelloader
