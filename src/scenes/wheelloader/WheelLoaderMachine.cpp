/*
 * Assembles the wheel loader: a wheeled chassis, its bodywork, the loader arm in front and the
 * counterweight, outriggers and ripper behind. Moving parts are nested nodes, so each motion
 * carries what hangs below it: the arm carries the telescope, that the bucket, and that the clamp.
 * The motion components sit together on the hydraulics object, each with its target nodes, limits
 * and keys, and the rig keeps a pointer to each of them. The rig's machine and hydraulics must
 * therefore be set before buildLoaderArm and buildRear run.
 */
#include "machines/KinematicP.h"
#include "machines/MovePos.h"
#include "machines/MovePos2.h"
#include "machines/RotatePosA.h"
#include "machines/RotatePosB.h"
#include "machines/RotatePosC.h"
#include "machines/moveposyeni.h"
#include "platform/math/Rotation.h"
#include "scenes/SceneKit.h"
#include "scenes/machineyard/MachineDressing.h"
#include "scenes/machineyard/Ram.h"
#include "scenes/machineyard/WheeledMachine.h"
#include "scenes/wheelloader/WheelLoaderParts.h"

#include <glm/geometric.hpp>

namespace scenes::wheelloader {

namespace {

using eng::Vec3;
using Shape = eng::Renderer::Shape;

// The loader's joints turn about local z: their pivot frames face sideways, so x points
// along the arm (forward at the front, backward at the ripper) and +z angles lift.
const Vec3 kArmPivot{0.f, 0.9f, 0.7f};
// With the arm at 0 the pin lies at y 0.9 - 1.55 = -0.65 and z 0.7 + 2.6 = 3.3 in the machine's
// frame. The beams, the telescope's direction and the bucket's place all derive from this offset,
// so moving it reshapes the whole arm.
const Vec3 kBucketPin{2.6f, -1.55f, 0.f}; // arm frame: the bucket rests on the ground at 0
constexpr float kTelescopeTravel = 0.6f;
constexpr float kArmSide = 1.3f; // |z| of the two arm beams in the arm frame
constexpr float kBucketWidth = 2.8f;

// The materials of one machine, passed down to the builders. Parts of the same look are handed the
// same pointer, so a colour changed here changes on all of them.
struct Looks {
    std::shared_ptr<eng::Material> paint = dressing::paint(0.2f, 0.55f, 0.25f);
    std::shared_ptr<eng::Material> steel = dressing::paint(0.3f, 0.3f, 0.32f);
    std::shared_ptr<eng::Material> darkSteel = dressing::paint(0.16f, 0.16f, 0.18f);
    std::shared_ptr<eng::Material> chrome = material(0.8f, 0.82f, 0.85f);
    std::shared_ptr<eng::Material> tyre = material(0.08f, 0.08f, 0.08f);
    std::shared_ptr<eng::Material> weight = dressing::paint(0.25f, 0.25f, 0.25f);
    std::shared_ptr<eng::Material> lamp =
        dressing::lens({0.95f, 0.95f, 0.9f, 1.f}, {1.f, 0.97f, 0.85f, 1.f});
    std::shared_ptr<eng::Material> tailLamp =
        dressing::lens({0.8f, 0.1f, 0.08f, 1.f}, {0.9f, 0.08f, 0.05f, 1.f});
    std::shared_ptr<eng::Material> beacon =
        dressing::lens({1.f, 0.55f, 0.05f, 1.f}, {1.f, 0.5f, 0.f, 1.f});
};

// A beam from `from` to `tip`; a solid one also pushes blocks.
eng::GameObject& beam(eng::Engine& engine, const char* name, eng::Node& at, Vec3 from, Vec3 tip,
                      float thickness, const std::shared_ptr<eng::Material>& look,
                      bool solid = true) {
    // The box is made with its length along z, centred halfway, and then turned so that z follows
    // the beam. From (0, 0, 0) to (1, -0.35, 0) it is 1.06 m long with its centre at (0.5, -0.175,
    // 0). The two ends must differ, since a zero length has no direction to turn to.
    const Vec3 along = tip - from;
    const Vec3 size(thickness, thickness, glm::length(along));
    eng::GameObject& made = solid ? solidPart(engine, name, at, from + along / 2.f, size, look)
                                  : box(engine, name, &at, from + along / 2.f, size, look);
    made.node().setLocalRotation(eng::lookRotation(along, Vec3(0.f, 1.f, 0.f)));
    return shaped(made, Shape::BevelBox);
}

// Adds one more component for each ram, with the ram's two halves as its pair. The builders below
// add seven this way: two lift rams, the tilt ram, the link rod, two outrigger rams and the ripper
// ram.
void kinematicRam(WheelLoaderRig& rig, const Ram& ram) {
    auto& pair = rig.hydraulics->addComponent<game::KinematicP>();
    pair.Stan_1 = ram.first;
    pair.Stan_2 = ram.second;
}

// Keeps the fixed yaw on a node of its own, so the arm below starts unrotated and its motion can
// set a plain angle about z. A yaw of -90 points x to the machine's front, 90 to its rear.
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
    // The fixed beams stop at 70 % of the way to the pin and the telescope's beams begin at 55 %,
    // so with the telescope drawn in they overlap by about 0.45 m.
    for (float z : {-kArmSide, kArmSide}) {
        beam(engine, z < 0.f ? "ArmBeamLeft" : "ArmBeamRight", arm.node(), Vec3(0.f, 0.f, z),
             Vec3(kBucketPin.x * 0.7f, kBucketPin.y * 0.7f, z), 0.22f, looks.paint);
    }
    // Unit direction from the arm's pivot to the bucket pin, about (0.86, -0.51, 0), which the
    // telescope slides along.
    const Vec3 along = glm::normalize(kBucketPin);
    eng::GameObject& telescope = node(engine, "ArmTelescope", &arm.node());
    for (float z : {-kArmSide, kArmSide}) {
        beam(engine, "TelescopeBeam", telescope.node(),
             Vec3(kBucketPin.x * 0.55f, kBucketPin.y * 0.55f, z),
             Vec3(kBucketPin.x, kBucketPin.y, z), 0.16f, looks.chrome);
    }
    // The link hangs on the arm and not on the telescope, so it stays in place while the bucket
    // slides out.
    eng::GameObject& link = node(engine, "BucketLink", &arm.node(), Vec3(1.2f, 0.1f, 0.f));
    dressing::piece(engine, "BucketLinkBar", link.node(), Vec3(0.f, 0.3f, 0.f), Shape::BevelBox,
                    Vec3(0.14f, 0.7f, 0.14f), looks.darkSteel);
    // The telescope's node starts at the arm's own origin, so the pin's arm coordinates hold here
    // unchanged. As its child, the bucket follows every slide.
    eng::GameObject& bucket = node(engine, "LoaderBucket", &telescope.node(), kBucketPin);
    // The floor and back are colliders drawn by the bucket shell round them (its mouth along
    // the arm frame's x).
    dressing::restyle(solidPart(engine, "BucketFloor", bucket.node(), Vec3(0.5f, -0.3f, 0.f),
                                Vec3(1.0f, 0.08f, kBucketWidth), looks.steel),
                      Shape::Box, looks.steel, true);
    dressing::restyle(solidPart(engine, "BucketBack", bucket.node(), Vec3(-0.02f, 0.1f, 0.f),
                                Vec3(0.08f, 0.85f, kBucketWidth), looks.steel),
                      Shape::Box, looks.steel, true);
    // The quarter turn lays the shell's width across the arm, along its z, and its 1.16 m depth
    // along x, in line with the floor and back.
    dressing::piece(engine, "BucketShell", bucket.node(), Vec3(0.5f, 0.09f, 0.f), Shape::Bucket,
                    Vec3(kBucketWidth + 0.06f, 0.87f, 1.16f), looks.paint, Vec3(0.f, 90.f, 0.f));
    // The hinge is just above the bucket's back plate, whose top edge is at 0.1 + 0.425 = 0.525.
    // The clamp plate is centred 0.4 above the hinge, so it stands up from it.
    eng::GameObject& clamp = node(engine, "BucketClamp", &bucket.node(), Vec3(-0.02f, 0.55f, 0.f));
    dressing::piece(engine, "BucketClampPlate", clamp.node(), Vec3(0.f, 0.4f, 0.f), Shape::BevelBox,
                    Vec3(0.06f, 0.8f, kBucketWidth - 0.3f), looks.darkSteel);

    // One component turns both the arm and the bucket. Both halves share the forward and back
    // keys, and the number key held with them tells which half is meant.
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
    // The pin's offset puts the bucket on the ground at 0, so a lower limit would press it into
    // the ground.
    loader.minArmAngle = 0.f; // on the ground
    loader.maxArmAngle = 45.f;
    loader.minPlateAngle = -90.f; // dumped
    loader.maxPlateAngle = 45.f; // curled back
    rig.loader = &loader;

    auto& grip = rig.hydraulics->addComponent<game::RotatePosA>();
    grip.target = &clamp.node();
    grip.myRotAxis = game::RotatePosA::RotAxis::ZAxis;
    grip.speed = 30.f;
    // A negative angle about z tips the upright plate towards +x, over the bucket's mouth. At -75
    // the top of the 0.8 m plate is about 0.77 m ahead of the hinge and 0.21 m above it.
    grip.minValue = -75.f; // closed over the load
    grip.maxValue = 0.f; // standing open
    grip.KeyAB = keys::kClamp;
    grip.KeyFOR = keys::kForward;
    grip.KeyBAK = keys::kBack;
    rig.clamp = &grip;

    auto& slide = rig.hydraulics->addComponent<game::MovePos>();
    slide.target = &telescope.node();
    slide.speed = 0.3f;
    // The telescope's node rests at zero, so these limits are offsets from the drawn-in place.
    // Fully out is 0.6 m along the arm, about (0.52, -0.31, 0).
    slide.forwardPos = along * kTelescopeTravel;
    slide.rearPos = Vec3(0.f);
    slide.KeyAB = keys::kTelescope;
    slide.KeyFOR = keys::kForward;
    slide.KeyBAK = keys::kBack;
    rig.telescope = &slide;

    const auto& paint = looks.paint;
    const auto& chrome = looks.chrome;
    // The arm's z runs against the machine's x, so the sign is flipped at the arm's end. The ram
    // that starts at x -1.1 is fixed at z +1.1 on the arm, which is the same side of the machine.
    for (float side : {-1.f, 1.f}) {
        kinematicRam(rig, addRam(engine, side < 0.f ? "LiftRamLeft" : "LiftRamRight", machine,
                                 Vec3(1.1f * side, -0.2f, 2.0f), arm.node(),
                                 Vec3(1.0f, -0.75f, 1.1f * -side), 0.8f, 0.08f, paint, chrome));
    }
    kinematicRam(rig, addRam(engine, "TiltRam", arm.node(), Vec3(0.3f, 0.3f, 0.f), link.node(),
                             Vec3(0.f, 0.6f, 0.f), 0.6f, 0.07f, paint, chrome));
    // The bucket slides and tilts while the link stays with the arm, so the distance between them
    // changes. The rod is therefore made as a ram and not as a fixed beam.
    kinematicRam(rig, addRam(engine, "LinkRod", link.node(), Vec3(0.f), bucket.node(),
                             Vec3(-0.05f, 0.35f, 0.f), 0.9f, 0.05f, looks.steel, chrome));
}

void buildRear(eng::Engine& engine, const Looks& looks, WheelLoaderRig& rig) {
    eng::Node& machine = rig.machine->node();
    // Serves as both the starting place and the inner limit, so the block begins exactly at one
    // end of its travel.
    const Vec3 weightIn(0.f, 0.35f, -2.0f);
    eng::GameObject& weight = node(engine, "Counterweight", &machine, weightIn);
    dressing::piece(engine, "CounterweightBlock", weight.node(), Vec3(0.f), Shape::BevelBox,
                    Vec3(1.6f, 0.7f, 0.4f), looks.weight);
    // The lamps hang on the counterweight, so they travel with it when it slides out.
    dressing::lampPair(engine, "TailLamp", weight.node(), {0.6f, 0.2f, -0.2f}, -1.f, looks.tailLamp,
                       looks.darkSteel);
    auto& slide = rig.hydraulics->addComponent<game::moveposyeni>();
    slide.target = &weight.node();
    slide.speed = 0.25f;
    // Forward means outward here: z goes from -2.0 to -2.5, away from the machine's rear.
    slide.forwardPos = weightIn + Vec3(0.f, 0.f, -0.5f);
    slide.rearPos = weightIn;
    slide.KeyAB = keys::kCounterweight;
    slide.KeyFOR = keys::kForward;
    slide.KeyBAK = keys::kBack;
    rig.counterweight = &slide;

    // A single component moves both legs together, one as target and the other as targetB. Each
    // leg needs limits of its own because the positions are in the machine's frame and contain the
    // leg's x.
    auto& outriggers = rig.hydraulics->addComponent<game::MovePos2>();
    for (float x : {-1.25f, 1.25f}) {
        const Vec3 up(x, -0.3f, -1.7f);
        eng::GameObject& leg =
            node(engine, x < 0.f ? "OutriggerLeft" : "OutriggerRight", &machine, up);
        dressing::piece(engine, "OutriggerPost", leg.node(), Vec3(0.f, 0.4f, 0.f), Shape::BevelBox,
                        Vec3(0.16f, 0.8f, 0.16f), looks.darkSteel);
        dressing::piece(engine, "OutriggerPad", leg.node(), Vec3(0.f), Shape::Cylinder,
                        Vec3(0.5f, 0.06f, 0.5f), looks.darkSteel);
        // The upper end is fixed to the machine at y 0.6 and the lower one sits 0.45 above the
        // leg's origin. The span grows from 0.45 m with the leg up to 1.1 m with it down.
        kinematicRam(rig, addRam(engine, x < 0.f ? "OutriggerRamLeft" : "OutriggerRamRight",
                                 machine, Vec3(x, 0.6f, -1.7f), leg.node(), Vec3(0.f, 0.45f, 0.f),
                                 0.45f, 0.06f, looks.paint, looks.chrome));
        if (x < 0.f) {
            outriggers.targetB = &leg.node();
            outriggers.rearPosB = up;
            // Only y changes, from -0.3 to -0.95, so the leg goes straight down.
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

    // The yaw of 90 turns x to the rear, so positive angles lift the ripper just as they lift the
    // loader arm.
    eng::GameObject& pivot =
        sidewaysFrame(engine, "RipperPivot", machine, Vec3(0.f, -0.1f, -2.3f), 90.f);
    eng::GameObject& arm = node(engine, "RipperArm", &pivot.node());
    const Vec3 armTip(1.0f, -0.35f, 0.f);
    // The ripper's beams are not solid, so they are drawn but do not push blocks.
    beam(engine, "RipperArmBeam", arm.node(), Vec3(0.f), armTip, 0.2f, looks.paint, false);
    // The tine's node is at the arm's tip, so the tine turns about that end and rises and falls
    // with the arm.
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
    // At rest the beam slopes about 19 degrees down, so at 35 it points about 16 degrees above
    // level.
    ripper.maxArmAngle = 35.f;
    ripper.minPlateAngle = -30.f;
    ripper.maxPlateAngle = 40.f;
    rig.ripper = &ripper;
    kinematicRam(rig, addRam(engine, "RipperRam", machine, Vec3(0.f, 0.35f, -2.0f), arm.node(),
                             Vec3(0.7f, 0.f, 0.f), 0.45f, 0.07f, looks.paint, looks.chrome));
}

// The bodywork that only shows: the engine hood with its louvres and exhaust, mudguards, the
// front frame's lamps, cab steps, work lamps and the beacon on the cab roof.
void bodywork(eng::Engine& engine, const Looks& looks, eng::Node& at) {
    using dressing::piece;
    piece(engine, "EngineHood", at, {0.f, 0.9f, -1.55f}, Shape::BevelBox, {1.4f, 0.7f, 1.2f},
          looks.paint);
    for (float side : {-1.f, 1.f}) {
        // The hood's side is at 0.7 and this 0.02 thick panel is centred at 0.705, so it stands
        // 0.015 proud. Set flush, the two faces would share a plane and flicker.
        piece(engine, "HoodLouvres", at, {side * 0.705f, 0.9f, -1.6f}, Shape::Box,
              {0.02f, 0.4f, 0.8f}, looks.darkSteel);
        piece(engine, "CabStep", at, {side * 0.82f, 0.f, -0.4f}, Shape::BevelBox,
              {0.2f, 0.07f, 0.45f}, looks.darkSteel);
    }
    piece(engine, "Exhaust", at, {0.4f, 1.6f, -1.3f}, Shape::Tube, {0.12f, 0.7f, 0.12f},
          looks.darkSteel);
    dressing::mudguards(engine, at, {1.1f, 0.42f, 1.3f}, {0.6f, 0.07f, 1.5f}, looks.paint);
    dressing::mudguards(engine, at, {1.1f, 0.42f, -1.2f}, {0.6f, 0.07f, 1.5f}, looks.paint);
    dressing::lampPair(engine, "Headlamp", at, {0.55f, 0.5f, 2.11f}, 1.f, looks.lamp,
                       looks.darkSteel);
    dressing::lampPair(engine, "WorkLampFront", at, {0.55f, 2.42f, 0.25f}, 1.f, looks.lamp,
                       looks.darkSteel);
    dressing::lampPair(engine, "WorkLampRear", at, {0.55f, 2.42f, -1.05f}, -1.f, looks.lamp,
                       looks.darkSteel);
    // The cab is 1.8 high around y 1.45, so its roof is at 2.35. The beacon, 0.16 high and centred
    // at 2.43, stands right on it, so a change to the cab's height must move the beacon and the
    // work lamps too.
    piece(engine, "Beacon", at, {-0.4f, 2.43f, -0.4f}, Shape::Cylinder, {0.15f, 0.16f, 0.15f},
          looks.beacon);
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
    // The axle positions and half the track, 1.1, appear again as the mudguards' places in
    // bodywork. Change them together or the guards no longer sit over the wheels.
    spec.frontZ = 1.3f;
    spec.rearZ = -1.2f;
    spec.track = 2.2f;
    spec.driveTorque = 4200.f;
    spec.tyre = looks.tyre;
    spec.engineClip = machineEngineClip();
    const WheeledMachine chassis = buildWheeledMachine(engine, spec);

    eng::Node& at = chassis.body->node();
    shaped(solidPart(engine, "Chassis", at, {0.f, 0.1f, 0.f}, {1.5f, 0.9f, 4.2f}, looks.paint),
           Shape::BevelBox);
    shaped(solidPart(engine, "Cab", at, {0.f, 1.45f, -0.4f}, {1.4f, 1.8f, 1.4f}, looks.paint),
           Shape::OperatorCab);
    bodywork(engine, looks, at);

    WheelLoaderRig rig;
    rig.machine = chassis.body;
    rig.drive = chassis.drive;
    rig.hydraulics = chassis.hydraulics;
    buildLoaderArm(engine, looks, rig);
    buildRear(engine, looks, rig);
    return rig;
}

} // namespace scenes::wheelloader
