/*
 * Builds the digging end as a chain of nested nodes: carriage, swing post, boom, stick, extension
 * and bucket, each a child of the one before, so moving one carries the rest along. The two
 * stabiliser legs hang directly from the machine instead. One RearArron component on the
 * hydraulics object receives the nodes, keys, ranges and ram halves. The nodes must exist before
 * the rams, which are anchored between them, and the finished component is published through
 * rig.rear at the end.
 */
#include "machines/RearArron.h"
#include "platform/math/Rotation.h"
#include "scenes/SceneKit.h"
#include "scenes/backhoe/BackhoeParts.h"
#include "scenes/machineyard/MachineDressing.h"
#include "scenes/machineyard/Ram.h"

namespace scenes::backhoe {

namespace {

using eng::Vec3;
using Shape = eng::Renderer::Shape;
using Axis1 = game::RearArron::RotAxis_Arrow1;
using Axis2 = game::RearArron::RotAxis_Arrow2;
using Axis3 = game::RearArron::RotAxis_Arrow3;
using Axis4 = game::RearArron::RotAxis_Arrow4;

// Geometry of the digging end (each in its parent's frame).
const Vec3 kCarriage{0.f, 0.1f, -2.15f}; // side-shift carriage on the body's rear frame
const Vec3 kSwingPost{0.f, 0.f, -0.25f};
const Vec3 kBoomFoot{0.f, 0.5f, -0.2f};
// Also the stick's origin in the boom's frame, so changing it moves the stick joint and the beam's
// end together.
const Vec3 kBoomTip{0.f, 1.5f, -2.2f};
const Vec3 kStickTip{0.f, -1.8f, -0.4f};
// Must stay parallel to kStickTip, or the extension would drift out of the stick as it slides:
// 0.155 / 0.7 = 0.221 here against 0.4 / 1.8 = 0.222 there.
const Vec3 kExtended{0.f, -0.7f, -0.155f}; // along the stick
const Vec3 kLegRaised{0.f, -0.3f, 0.f};
const Vec3 kLegLowered{0.f, -0.95f, 0.f};

// A beam drawn from the node's origin to `tip`, deeper than wide. The digging end carries no
// colliders: it reaches below the wheels' contact and would lift the machine off the ground.
void beam(eng::Engine& engine, const char* name, eng::Node& at, Vec3 tip, float thickness,
          const std::shared_ptr<eng::Material>& look) {
    // The box is centred halfway to the tip with its length on local Z, and the rotation then
    // turns Z onto the tip's direction, so a zero tip has no valid result. The extra half
    // thickness overhangs each end by a quarter to cover the joints: the boom is about 2.66 long
    // and gets a 2.81 box at thickness 0.3.
    eng::GameObject& made =
        part(engine, name, &at, tip / 2.f, Shape::BevelBox,
             Vec3(thickness, 1.3f * thickness, glm::length(tip) + 0.5f * thickness), look);
    made.node().setLocalRotation(eng::lookRotation(tip, Vec3(0.f, 1.f, 0.f)));
}

// Makes both legs in one pass, the sign of x choosing the side. End positions are in the machine's
// frame, so they include the mounting point: the left leg travels from (-1.25, -0.3, -1.8) to
// (-1.25, -0.95, -1.8). The forward key of the pair belongs to the raised end.
void buildLegs(eng::Engine& engine, const BackhoeLooks& looks, BackhoeRig& rig,
               game::RearArron& rear) {
    eng::Node& machine = rig.machine->node();
    for (float x : {-1.25f, 1.25f}) {
        const Vec3 raised = Vec3(x, 0.f, -1.8f) + kLegRaised;
        eng::GameObject& leg =
            node(engine, x < 0.f ? "StabiliserLeft" : "StabiliserRight", &machine, raised);
        dressing::piece(engine, "StabiliserPost", leg.node(), Vec3(0.f, 0.4f, 0.f), Shape::BevelBox,
                        Vec3(0.16f, 0.8f, 0.16f), looks.darkSteel);
        dressing::piece(engine, "StabiliserPad", leg.node(), Vec3(0.f), Shape::Cylinder,
                        Vec3(0.5f, 0.06f, 0.5f), looks.darkSteel);
        // One end stays on the machine and the other rides on the leg, so the distance between
        // them grows from 0.45 raised to 1.1 lowered.
        const Ram ram =
            addRam(engine, x < 0.f ? "LegRamLeft" : "LegRamRight", machine, Vec3(x, 0.6f, -1.8f),
                   leg.node(), Vec3(0.f, 0.45f, 0.f), 0.45f, 0.06f, looks.paint, looks.chrome);
        if (x < 0.f) {
            rear.targetA_L = &leg.node();
            rear.forwardPos_L = raised;
            rear.rearPos_L = Vec3(x, 0.f, -1.8f) + kLegLowered;
            // The letters do not follow the side: the left leg takes the D pair here, while the
            // left swing ram takes the C pair of the Piston fields.
            rear.Det1D = ram.first;
            rear.Det2D = ram.second;
        } else {
            rear.targetB_R = &leg.node();
            rear.forwardPos_R = raised;
            rear.rearPos_R = Vec3(x, 0.f, -1.8f) + kLegLowered;
            rear.Det1C = ram.first;
            rear.Det2C = ram.second;
        }
    }
    rear.speed = 0.35f;
    rear.KeyAB_L = keys::kLegLeft;
    rear.KeyFOR_L = keys::kRearForward;
    rear.KeyBAK_L = keys::kRearBack;
    rear.KeyAB_R = keys::kLegRight;
    rear.KeyFOR_R = keys::kRearForward;
    rear.KeyBAK_R = keys::kRearBack;
}

// All motions share the rear pair of keys and differ only in the number key, so two motions must
// not get the same number. The field numbers do not follow the key order: key 7 drives Arrow5, the
// extension, and key 8 drives Arrow4, the bucket. The legs get their keys in buildLegs.
void setKeys(game::RearArron& rear) {
    using namespace keys;
    rear.KeyAB_Arrow = kShift;
    rear.KeyFOR_Arrow = kRearForward;
    rear.KeyBAK_Arrow = kRearBack;
    rear.KeyAB_Arrow1 = kSwing;
    rear.KeyFOR_Arrow1 = kRearForward;
    rear.KeyBAK_Arrow1 = kRearBack;
    rear.KeyAB_Arrow2 = kBoom;
    rear.KeyFOR_Arrow2 = kRearForward;
    rear.KeyBAK_Arrow2 = kRearBack;
    rear.KeyAB_Arrow3 = kStick;
    rear.KeyFOR_Arrow3 = kRearForward;
    rear.KeyBAK_Arrow3 = kRearBack;
    rear.KeyAB_Arrow5 = kExtend;
    rear.KeyFOR_Arrow5 = kRearForward;
    rear.KeyBAK_Arrow5 = kRearBack;
    rear.KeyAB_Arrow4 = kDigger;
    rear.KeyFOR_Arrow4 = kRearForward;
    rear.KeyBAK_Arrow4 = kRearBack;
}

// Slides are given as end positions in the parent's frame and joints as angle limits. Each angle
// range contains zero, the unrotated pose the nodes are built in. The carriage ends need kCarriage
// added, giving x from -0.6 to 0.6 at z -2.15; left is the forward end.
void setRanges(game::RearArron& rear) {
    rear.forwardPos_Arrow = kCarriage + Vec3(-0.6f, 0.f, 0.f);
    rear.rearPos_Arrow = kCarriage + Vec3(0.6f, 0.f, 0.f);
    rear.speedRear_Arron = 0.3f;
    rear.myRotAxis_Arrow1 = Axis1::YAxis; // swing
    rear.speedRear_Arrow1 = 20.f;
    rear.minValue_Arrow1 = -70.f;
    rear.maxValue_Arrow1 = 70.f;
    rear.myRotAxis_Arrow2 = Axis2::XAxis; // boom, + lifts
    rear.speedRear_Arrow2 = 12.f;
    rear.minValue_Arrow2 = -25.f;
    rear.maxValue_Arrow2 = 50.f;
    rear.myRotAxis_Arrow3 = Axis3::XAxis; // stick, + reaches out
    rear.speedRear_Arrow3 = 15.f;
    rear.minValue_Arrow3 = -45.f;
    rear.maxValue_Arrow3 = 60.f;
    rear.myRotAxis_Arrow4 = Axis4::XAxis; // bucket, + opens
    rear.speedRear_Arrow4 = 25.f;
    rear.minValue_Arrow4 = -60.f;
    rear.maxValue_Arrow4 = 70.f;
    // No offset is needed, because the extension's node starts at the stick's origin. Fully out,
    // the bucket pin lies at kStickTip + kExtended = (0, -2.5, -0.555) in the stick's frame.
    rear.forwardPos_Arrow5 = kExtended;
    rear.rearPos_Arrow5 = Vec3(0.f);
    rear.speedRear_Arron5 = 0.3f;
}

} // namespace

// Needs rig.machine and rig.hydraulics filled in beforehand, as both are dereferenced unchecked.
void buildBackhoeRear(eng::Engine& engine, const BackhoeLooks& looks, BackhoeRig& rig) {
    eng::Node& machine = rig.machine->node();
    auto& rear = rig.hydraulics->addComponent<game::RearArron>();
    buildLegs(engine, looks, rig, rear);

    eng::GameObject& carriage = node(engine, "SideShift", &machine, kCarriage);
    dressing::piece(engine, "SideShiftFrame", carriage.node(), Vec3(0.f), Shape::BevelBox,
                    Vec3(0.7f, 0.5f, 0.3f), looks.darkSteel);
    eng::GameObject& post = node(engine, "SwingPost", &carriage.node(), kSwingPost);
    dressing::piece(engine, "SwingPostBlock", post.node(), Vec3(0.f, 0.25f, -0.1f), Shape::BevelBox,
                    Vec3(0.45f, 0.8f, 0.35f), looks.paint);
    eng::GameObject& boom = node(engine, "Boom", &post.node(), kBoomFoot);
    beam(engine, "BoomBeam", boom.node(), kBoomTip, 0.3f, looks.paint);
    eng::GameObject& stick = node(engine, "Stick", &boom.node(), kBoomTip);
    // Only 60 % of the stick is drawn as the thick outer beam, about 1.11 long. The thinner
    // extension beam spans the full length inside it, and with 0.72 of travel the two still
    // overlap by about 0.39.
    beam(engine, "StickBeam", stick.node(), kStickTip * 0.6f, 0.24f, looks.paint);
    eng::GameObject& extension = node(engine, "StickExtension", &stick.node());
    beam(engine, "ExtensionBeam", extension.node(), kStickTip, 0.16f, looks.darkSteel);
    // Parented to the extension rather than the stick, so the bucket moves out with it.
    eng::GameObject& bucket = node(engine, "RearBucket", &extension.node(), kStickTip);
    // Hung from its pin, the mouth towards the machine and the teeth down.
    dressing::piece(engine, "RearBucketShell", bucket.node(), Vec3(0.f, -0.33f, -0.1f),
                    Shape::Bucket, Vec3(0.75f, 0.6f, 0.7f), looks.paint, Vec3(90.f, 0.f, 0.f));

    rear.arrow0 = &carriage.node();
    rear.Arrow1 = &post.node();
    rear.Arrow2 = &boom.node();
    rear.Arrow3 = &stick.node();
    rear.arrow5 = &extension.node();
    rear.Arrow4 = &bucket.node();
    setKeys(rear);
    setRanges(rear);

    const auto& paint = looks.paint;
    const auto& chrome = looks.chrome;
    // Each ram has its first anchor on the parent side of a joint and its second on the moving
    // side, so turning the joint changes its length.
    const Ram boomRam = addRam(engine, "BoomRam", post.node(), Vec3(0.f, 0.1f, -0.3f), boom.node(),
                               Vec3(0.f, 1.0f, -1.3f), 0.9f, 0.08f, paint, chrome);
    const Ram stickRam = addRam(engine, "StickRam", boom.node(), Vec3(0.f, 1.3f, -1.2f),
                                stick.node(), Vec3(0.f, 0.35f, 0.2f), 0.7f, 0.07f, paint, chrome);
    // Spans two motions, the extension's slide and the bucket's turn. With the bucket unturned,
    // the anchors are about 1.54 apart retracted and 2.26 extended.
    const Ram bucketRam = addRam(engine, "DiggerRam", stick.node(), Vec3(0.f, -0.2f, 0.2f),
                                 bucket.node(), Vec3(0.f, 0.1f, 0.25f), 1.0f, 0.06f, paint, chrome);
    // The swing rams mirror each other across the post, so a swing shortens one while it lengthens
    // the other.
    const Ram swingL = addRam(engine, "SwingRamLeft", carriage.node(), Vec3(-0.5f, 0.f, 0.3f),
                              post.node(), Vec3(-0.22f, 0.1f, -0.1f), 0.3f, 0.05f, paint, chrome);
    const Ram swingR = addRam(engine, "SwingRamRight", carriage.node(), Vec3(0.5f, 0.f, 0.3f),
                              post.node(), Vec3(0.22f, 0.1f, -0.1f), 0.3f, 0.05f, paint, chrome);
    rear.Piston1F = boomRam.first;
    rear.Piston2F = boomRam.second;
    rear.Piston1G = stickRam.first;
    rear.Piston2G = stickRam.second;
    rear.Piston1B = bucketRam.first;
    rear.Piston2B = bucketRam.second;
    rear.Piston1C = swingL.first;
    rear.Piston2C = swingL.second;
    rear.Piston1D = swingR.first;
    rear.Piston2D = swingR.second;
    rig.rear = &rear;
}

} // namespace scenes::backhoe
