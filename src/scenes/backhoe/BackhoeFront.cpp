/*
 * Builds the front loader on a finished backhoe body: arm, bell crank, bucket, side tilt, clamp
 * and two jacks, with the rams between them. The moving parts form a chain of nodes, machine to
 * arm to bucket to tilt to clamp, so each joint carries everything after it. The components that
 * drive the joints all sit on the rig's hydraulics object and are handed pointers to the nodes,
 * their limits, keys and ram ends. The rig must already have its machine and hydraulics, and
 * leaves with loader, jaw, tilt and jacks set for later builders.
 */
#include "machines/FrontArrow.h"
#include "machines/FrontBucket.h"
#include "machines/FrontLift.h"
#include "machines/Ticks.h"
#include "platform/math/Rotation.h"
#include "scenes/SceneKit.h"
#include "scenes/backhoe/BackhoeParts.h"
#include "scenes/machineyard/MachineDressing.h"
#include "scenes/machineyard/Ram.h"
#include "scenes/machineyard/WheeledMachine.h"

#include <cmath>

namespace scenes::backhoe {

namespace {

using eng::Vec3;
using Shape = eng::Renderer::Shape;

// The arm's pivot on the body and the bucket's pin on the arm (arm frame): at arm angle 0
// the bucket's floor rests on the ground.
const Vec3 kArmPivot{0.f, 0.9f, 0.6f};
const Vec3 kBucketPin{0.f, -1.6f, 2.4f};
// With half the beam's 0.16 m width added, the beams end at 1.48, just inside the bucket's half
// width of 1.5.
constexpr float kArmSide = 1.4f; // |x| of the two arm beams, outside the wheels
constexpr float kBucketWidth = 3.0f;

// Two beams from the pivot to the pin, with colliders (the arm pushes blocks too).
void armBeams(eng::Engine& engine, const BackhoeLooks& looks, eng::Node& arm) {
    // The beam is a box along z, centred halfway to the pin and pitched down to meet it. For the
    // pin at (-1.6, 2.4) the length is about 2.88 m and the droop about 33.7 degrees; a positive
    // turn about x lowers the +z end.
    const float length = std::hypot(kBucketPin.y, kBucketPin.z);
    const float droop = glm::degrees(std::atan2(-kBucketPin.y, kBucketPin.z));
    for (float x : {-kArmSide, kArmSide}) {
        eng::GameObject& beam = solidPart(engine, x < 0.f ? "ArmBeamLeft" : "ArmBeamRight", arm,
                                          Vec3(x, kBucketPin.y / 2.f, kBucketPin.z / 2.f),
                                          Vec3(0.16f, 0.24f, length), looks.paint);
        beam.node().setLocalEulerAngles(Vec3(droop, 0.f, 0.f));
        shaped(beam, Shape::BevelBox);
    }
    // The cylinder's length lies along y, so a quarter turn about z lays it across the machine
    // from beam to beam.
    dressing::piece(engine, "ArmCrossTube", arm, Vec3(0.f, -0.9f, 1.3f), Shape::Cylinder,
                    Vec3(0.2f, 2.f * kArmSide, 0.2f), looks.paint, Vec3(0.f, 0.f, 90.f));
}

// The bucket: floor and back with colliders, drawn by a bucket shell with sides and teeth
// round them. Local to the tilt frame.
void bucketShell(eng::Engine& engine, const BackhoeLooks& looks, eng::Node& tilt) {
    dressing::restyle(solidPart(engine, "BucketFloor", tilt, Vec3(0.f, -0.3f, 0.45f),
                                Vec3(kBucketWidth, 0.08f, 1.0f), looks.steel),
                      Shape::Box, looks.steel, true);
    dressing::restyle(solidPart(engine, "BucketBack", tilt, Vec3(0.f, 0.1f, -0.05f),
                                Vec3(kBucketWidth, 0.85f, 0.08f), looks.steel),
                      Shape::Box, looks.steel, true);
    // Slightly larger than the floor and back it covers, 3 cm wider on each side, so the drawn
    // shell encloses the colliders.
    dressing::piece(engine, "BucketShell", tilt, Vec3(0.f, 0.09f, 0.47f), Shape::Bucket,
                    Vec3(kBucketWidth + 0.06f, 0.87f, 1.12f), looks.paint);
}

// Each jack is a node with a post and a pad, slid between two positions in the machine's frame:
// raised at y = -0.3 and lowered at y = -0.95. Needs only the machine and hydraulics from the rig.
void buildJacks(eng::Engine& engine, const BackhoeLooks& looks, BackhoeRig& rig) {
    eng::Node& machine = rig.machine->node();
    auto& jacks = rig.hydraulics->addComponent<game::FrontLift>();
    const Vec3 raisedL(-0.55f, -0.3f, 2.45f);
    const Vec3 raisedR(0.55f, -0.3f, 2.45f);
    const Vec3 lowered(0.f, -0.65f, 0.f);
    // The sign of x picks the name and the component's field, so the left position must stay
    // negative and the right one positive.
    for (const Vec3& at : {raisedL, raisedR}) {
        eng::GameObject& jack =
            node(engine, at.x < 0.f ? "FrontJackLeft" : "FrontJackRight", &machine, at);
        dressing::piece(engine, "FrontJackPost", jack.node(), Vec3(0.f, 0.3f, 0.f), Shape::BevelBox,
                        Vec3(0.14f, 0.6f, 0.14f), looks.chrome);
        dressing::piece(engine, "FrontJackPad", jack.node(), Vec3(0.f), Shape::Cylinder,
                        Vec3(0.4f, 0.06f, 0.4f), looks.darkSteel);
        (at.x < 0.f ? jacks.targetA_L : jacks.targetB_R) = &jack.node();
    }
    jacks.speed = 0.3f;
    // The forward positions are the raised ends and the rear positions the lowered ones. Swapping
    // them would reverse what the keys do.
    jacks.forwardPos_L = raisedL;
    jacks.rearPos_L = raisedL + lowered;
    jacks.forwardPos_R = raisedR;
    jacks.rearPos_R = raisedR + lowered;
    // Both jacks use the same forward and back keys and differ in their selector key, so each can
    // be set on its own.
    jacks.KeyAB_L = keys::kJackLeft;
    jacks.KeyFOR_L = keys::kFrontForward;
    jacks.KeyBAK_L = keys::kFrontBack;
    jacks.KeyAB_R = keys::kJackRight;
    jacks.KeyFOR_R = keys::kFrontForward;
    jacks.KeyBAK_R = keys::kFrontBack;
    rig.jacks = &jacks;
}

} // namespace

void buildBackhoeFront(eng::Engine& engine, const BackhoeLooks& looks, BackhoeRig& rig) {
    eng::Node& machine = rig.machine->node();
    eng::GameObject& arm = node(engine, "LoaderArm", &machine, kArmPivot);
    armBeams(engine, looks, arm.node());
    eng::GameObject& crank = node(engine, "BellCrank", &arm.node(), Vec3(0.f, -0.55f, 1.1f));
    dressing::piece(engine, "BellCrankPlate", crank.node(), Vec3(0.f, 0.25f, 0.f), Shape::BevelBox,
                    Vec3(0.14f, 0.6f, 0.14f), looks.darkSteel);
    // The bucket and tilt nodes share one spot on purpose: FrontArrow is given the bucket node and
    // Ticks the tilt node, so the two components don't write to the same rotation.
    eng::GameObject& bucket = node(engine, "LoaderBucket", &arm.node(), kBucketPin);
    eng::GameObject& tilt = node(engine, "BucketTilt", &bucket.node());
    bucketShell(engine, looks, tilt.node());
    // The clamp stands open above the bucket's back edge and closes forward over the load.
    eng::GameObject& clamp = node(engine, "BucketClamp", &tilt.node(), Vec3(0.f, 0.55f, -0.05f));
    dressing::piece(engine, "BucketClampPlate", clamp.node(), Vec3(0.f, 0.45f, 0.f),
                    Shape::BevelBox, Vec3(kBucketWidth - 0.2f, 0.9f, 0.06f), looks.darkSteel);

    auto& loader = rig.hydraulics->addComponent<game::FrontArrow>();
    loader.arm = &arm.node();
    loader.plate = &bucket.node();
    loader.Det = &crank.node();
    loader.KeyAB1 = keys::kArm;
    loader.KeyFOR1 = keys::kFrontForward;
    loader.KeyBAK1 = keys::kFrontBack;
    loader.KeyAB2 = keys::kBucket;
    loader.KeyFOR2 = keys::kFrontForward;
    loader.KeyBAK2 = keys::kFrontBack;
    loader.armSpeed = 12.f;
    loader.plateSpeed = 25.f;
    // A negative angle raises the arm. At 0 the pin is 1.6 m below the pivot; at -50 the 33.7
    // degree droop becomes a 16.3 degree rise, which puts the pin about 0.81 m above it.
    loader.minArmAngle = -50.f; // raised
    loader.maxArmAngle = 0.f; // on the ground
    loader.minPlateAngle = -45.f; // curled back
    loader.maxPlateAngle = 90.f; // dumped
    rig.loader = &loader;

    const auto& paint = looks.paint;
    const auto& chrome = looks.chrome;
    // Each ram end is given in the frame of its own node, here the machine for the first and the
    // arm for the second. The distance between them grows from about 0.39 m with the arm down to
    // about 1.29 m at -50 degrees, so the ram extends as the arm rises.
    const Ram liftL = addRam(engine, "LiftRamLeft", machine, Vec3(-kArmSide, -0.1f, 1.9f),
                             arm.node(), Vec3(-kArmSide, -0.75f, 1.0f), 0.8f, 0.07f, paint, chrome);
    const Ram liftR = addRam(engine, "LiftRamRight", machine, Vec3(kArmSide, -0.1f, 1.9f),
                             arm.node(), Vec3(kArmSide, -0.75f, 1.0f), 0.8f, 0.07f, paint, chrome);
    // Both ends hang under the arm, so lifting the arm carries the ram along, and only the bucket
    // turning on the arm changes its length.
    const Ram tiltL =
        addRam(engine, "TiltRamLeft", arm.node(), Vec3(-kArmSide, -0.35f, 0.7f), bucket.node(),
               Vec3(-kArmSide, 0.4f, -0.1f), 1.0f, 0.06f, paint, chrome);
    const Ram tiltR =
        addRam(engine, "TiltRamRight", arm.node(), Vec3(kArmSide, -0.35f, 0.7f), bucket.node(),
               Vec3(kArmSide, 0.4f, -0.1f), 1.0f, 0.06f, paint, chrome);
    const Ram crankRam = addRam(engine, "CrankRam", arm.node(), Vec3(0.f, -0.1f, 0.3f),
                                crank.node(), Vec3(0.f, 0.5f, 0.f), 0.5f, 0.06f, paint, chrome);
    // In each pair of fields, 1 takes the ram's first end and 2 its second. T and J are the left
    // and right lift rams, K and H the left and right tilt rams, and C the crank ram.
    loader.Pis1T = liftL.first;
    loader.Pis2T = liftL.second;
    loader.Pis1J = liftR.first;
    loader.Pis2J = liftR.second;
    loader.Pis1K = tiltL.first;
    loader.Pis2K = tiltL.second;
    loader.Pis1H = tiltR.first;
    loader.Pis2H = tiltR.second;
    loader.Pis1C = crankRam.first;
    loader.Pis2C = crankRam.second;

    auto& jaw = rig.hydraulics->addComponent<game::FrontBucket>();
    jaw.target = &clamp.node();
    jaw.myRotAxis = game::FrontBucket::RotAxis::XAxis;
    jaw.speed = 30.f;
    jaw.minValue = 0.f; // open
    // The 0.9 m plate leans forward from upright. At 80 degrees its edge is about 0.89 m ahead of
    // the hinge and 0.16 m above it, which brings it to z = 0.84, over a floor that ends at 0.95.
    jaw.maxValue = 80.f; // closed over the load
    jaw.KeyAB = keys::kJaw;
    jaw.KeyFOR = keys::kFrontForward;
    jaw.KeyBAK = keys::kFrontBack;
    // Runs from the tilt node to the clamp, the two sides of the hinge, so it follows the clamp's
    // turn and leans with the bucket.
    const Ram jawRam = addRam(engine, "ClampRam", tilt.node(), Vec3(0.f, 0.1f, -0.25f),
                              clamp.node(), Vec3(0.f, 0.5f, -0.05f), 0.4f, 0.05f, paint, chrome);
    jaw.Pis1T = jawRam.first;
    jaw.Pis2T = jawRam.second;
    rig.jaw = &jaw;

    auto& tilter = rig.hydraulics->addComponent<game::Ticks>();
    tilter.target_Ticks = &tilt.node();
    tilter.myRotAxis = game::Ticks::RotAxis::ZAxis;
    tilter.speed = 8.f;
    // Rolls the bucket either way about z. At 12 degrees the ends of the 3 m floor move about 0.31
    // m up or down. The clamp is a child of the tilt node and rolls with it.
    tilter.minValue = -12.f;
    tilter.maxValue = 12.f;
    tilter.KeyAB = keys::kTilt;
    tilter.KeyFOR = keys::kFrontForward;
    tilter.KeyBAK = keys::kFrontBack;
    // Anchored on the bucket node, which does not roll, and on the tilt node, which does. With
    // both ends on one of them the ram would never change length.
    const Ram tiltRam = addRam(engine, "SideTiltRam", bucket.node(), Vec3(-0.9f, 0.6f, -0.2f),
                               tilt.node(), Vec3(-0.3f, 0.45f, -0.12f), 0.4f, 0.05f, paint, chrome);
    tilter.Piston1A = tiltRam.first;
    tilter.Piston2A = tiltRam.second;
    rig.tilt = &tilter;

    buildJacks(engine, looks, rig);
}

} // namespace scenes::backhoe
