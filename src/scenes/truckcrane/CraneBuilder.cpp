/*
 * Assembles the crane on the carrier as a chain of parented nodes (cabin, boom pivot, four
 * telescopic sections, head, hook) and hands their nodes, limits and speeds to a CraneController.
 * Because each link is a child of the one before, slewing, luffing or extending a node carries
 * what hangs beyond it. The outriggers form separate chains under the carrier. LevelParts is the
 * shared state: the vehicle and scripts must already be in it, and the cabin, head, hook and
 * controller are written back. Order matters, since the cables and the drop line use anchor points
 * made with the cabin and the hook.
 */
#include "crane/CraneController.h"
#include "crane/HookCrane.h"
#include "crane/InfoPanelCrane.h"
#include "crane/ONOFFTruckCrane.h"
#include "keys/KeyController.h"
#include "platform/math/Rotation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/LineRenderer.h"
#include "scenes/SceneKit.h"
#include "scenes/truckcrane/HookDropLine.h"
#include "scenes/truckcrane/LevelParts.h"
#include "scenes/truckcrane/TruckCraneBuilders.h"
#include "scenes/truckcrane/TruckCraneDimensions.h"
#include "vehicles/CarControllerCrane.h"

#include <array>
#include <string>

namespace scenes {

namespace {

using eng::Vec3;

constexpr float kHookMass = 100.f; // kg
// Damps the hook block's sway about the rope, as the crane's linear drag of 2 damps its travel.
constexpr float kHookAngularDrag = 2.f; // 1/s
constexpr float kBoomHeadMass = 200.f; // kg (kinematic: moved by the boom)
constexpr float kInitialRope = 0.5f; // m: the first pay-out step lowers the hook from here
constexpr float kRackSpeed = 0.5f; // m/s
constexpr float kBeamSpeed = 1.f; // m/s
constexpr float kCableWidth = 0.04f; // m

// In the cabin's frame (turned half a turn, so its -Z is the vehicle's forward).
const Vec3 kPivot{0.f, 2.6f, 1.f};
// 1.4 m below the pivot and 2 m ahead of it along the boom (y 2.6 to 1.2, z 1 to -1), so the ram
// pushes up on the base section from below.
const Vec3 kRamBase{0.f, 1.2f, -1.f};
const Vec3 kBoomCableTop{0.f, 3.f, 1.3f};
// In the boom pivot's frame: the ram's upper end under the base section.
const Vec3 kRamTop{0.f, -0.45f, -3.f};

// Telescopic sections, each a child of the one before, sliding along -Z.
const Vec3 kSectionIn{0.f, 0.f, -0.3f};
// Measured from the parent section, so the strokes add up: with all four out, the head is 4 x
// kSectionTravel further from the pivot than when stowed.
const Vec3 kSectionOut{0.f, 0.f, -0.3f - dims::kSectionTravel};
constexpr float kSectionLength = 6.5f;
// Each width is smaller than the one before, and the first is smaller than the 0.9 m base, so the
// sections nest without their sides cutting through each other.
const std::array<float, 4> kSectionWidth{0.75f, 0.62f, 0.5f, 0.4f};
// 0.2 m past the 6.5 m section's tip. Fully stowed, the head is 4 x 0.3 + 6.7 = 7.9 m out from the
// pivot.
const Vec3 kBoomHead{0.f, -0.05f, -6.7f}; // in the last section's frame
constexpr float kHookBelowHead = 1.f; // m, stowed

// Outriggers, corner order front-left, front-right, back-left, back-right (vehicle frame).
// Beams slide out sideways; racks push their feet down onto the ground and lift the carrier
// by a few centimetres.
struct Corner {
    const char* name;
    // Retracted position of the beam's outer end, which is also where its rack stands.
    Vec3 in;
    float side; // -1 left, +1 right
};
// buildOutriggers assigns the legs to the controller's FL, FR, BL and BR fields by index, so this
// order must not change.
const std::array<Corner, 4> kCorners{{
    {"FL", {-1.3f, -0.1f, 1.8f}, -1.f},
    {"FR", {1.3f, -0.1f, 1.8f}, 1.f},
    {"BL", {-1.3f, -0.1f, -4.4f}, -1.f},
    {"BR", {1.3f, -0.1f, -4.4f}, 1.f},
}};
// Equal to the beam mesh's length: a right beam's outer end goes from x = 1.3 to 3.0, and its
// inner end stops where the outer one was.
constexpr float kBeamReach = 1.7f; // m the beam slides out
const Vec3 kRackUp{0.f, 0.f, 0.f};
// Relative to the rack's beam. The foot's underside goes from 0.1 + 0.5 + 0.05 = 0.65 m below the
// carrier's origin to 1.17 m below it; a shorter stroke may leave the feet off the ground.
const Vec3 kRackDown{0.f, -0.52f, 0.f};
const Vec3 kFootPad{0.6f, 0.1f, 0.6f};
constexpr float kFootBelowRack = 0.5f;

// A cylinder along the node's +Z from the node's origin, `length` long.
void alongForward(eng::Engine& engine, eng::GameObject& holder, std::string_view name,
                  float diameter, float length, const std::shared_ptr<eng::Material>& look) {
    // The cylinder's own axis is Y and its origin is its centre. Half the length moves one end
    // onto the holder's origin, and the quarter turn about X lays the axis along Z.
    eng::GameObject& mesh =
        part(engine, name, &holder.node(), Vec3(0.f, 0.f, length / 2.f),
             eng::Renderer::Shape::Cylinder, Vec3(diameter, length, diameter), look);
    mesh.node().setLocalEulerAngles(Vec3(90.f, 0.f, 0.f));
}

// A telescopic boom box of `size` whose head end points along the holder's -Z.
void boomMesh(eng::Engine& engine, const std::string& name, eng::GameObject& holder, Vec3 at,
              Vec3 size, const std::shared_ptr<eng::Material>& look) {
    // The half turn about Y swaps the mesh's two ends but keeps its axes aligned with the
    // holder's, so `size` still reads as width, height, length.
    part(engine, name, &holder.node(), at, eng::Renderer::Shape::BoomSection, size, look)
        .node()
        .setLocalEulerAngles(Vec3(0.f, 180.f, 0.f));
}

// A bare anchor: its world position follows the parent, and `at` is in the parent's frame.
eng::Node& point(eng::Engine& engine, std::string_view name, eng::GameObject& parent, Vec3 at) {
    return node(engine, name, &parent.node(), at).node();
}

eng::GameObject& buildCabin(LevelParts& parts, game::CraneController& crane) {
    eng::Engine& engine = parts.engine;
    const LevelLooks& looks = parts.looks;
    eng::GameObject& cabin =
        node(engine, "CraneCabin", &parts.craneVehicle->node(), dims::kSlewAxis);
    // Z and X change sign against the vehicle: the pivot at z = 1 here is 1 m behind the slew
    // axis, and a boom along -Z points forward over the driver's cab.
    cabin.node().setLocalRotation(eng::angleAxis(180.f, Vec3(0.f, 1.f, 0.f)));
    eng::Node* frame = &cabin.node();
    part(engine, "Turntable", frame, {0.f, 0.1f, 0.f}, eng::Renderer::Shape::Cylinder,
         {2.4f, 0.2f, 2.4f}, looks.darkSteel);
    part(engine, "CabinHouse", frame, {0.f, 0.95f, 0.2f}, eng::Renderer::Shape::BevelBox,
         {2.2f, 1.5f, 2.6f}, looks.cranePaint);
    // The operator's cab faces the boom's way (the frame's -Z).
    eng::GameObject& operatorCab =
        part(engine, "OperatorCab", frame, {1.5f, 1.f, -0.6f}, eng::Renderer::Shape::Cabin,
             {0.8f, 1.3f, 1.4f}, looks.cranePaint);
    operatorCab.node().setLocalEulerAngles(Vec3(0.f, 180.f, 0.f));
    node(engine, "OperatorSeat", frame, {1.5f, 1.2f, -0.6f});
    part(engine, "Mast", frame, {0.f, 2.1f, 1.f}, eng::Renderer::Shape::BevelBox, {1.2f, 1.f, 0.8f},
         looks.cranePaint);
    // The counterweight slabs at the back of the superstructure.
    for (int slab = 0; slab < 3; ++slab) {
        // A pitch of 0.36 m with slabs 0.34 m high leaves a 2 cm gap, with centres at 0.55, 0.91
        // and 1.27 m.
        part(engine, "Counterweight", frame, {0.f, 0.55f + 0.36f * slab, 1.85f},
             eng::Renderer::Shape::BevelBox, {2.3f, 0.34f, 0.7f}, looks.counterweight);
    }
    crane.rotationCrane = frame;
    crane.speedRotationCrane = dims::kSlewSpeed;
    // Fixed to the cabin, not the boom, so this end of the boom cable slews but does not luff.
    crane.pointCable_1A = &point(engine, "BoomCableTop", cabin, kBoomCableTop);
    return cabin;
}

// Returns the outermost section, which has to carry the boom head so that the head moves with
// every extension.
eng::GameObject& buildBoom(LevelParts& parts, game::CraneController& crane,
                           eng::GameObject& cabin) {
    eng::Engine& engine = parts.engine;
    const LevelLooks& looks = parts.looks;
    eng::GameObject& pivot = node(engine, "BoomPivot", &cabin.node(), kPivot);
    pivot.node().setLocalEulerAngles(Vec3(dims::kBoomStartAngle, 0.f, 0.f));
    // Centred at -3 with a length of 7, the base reaches from 0.5 m behind the pivot to 6.5 m
    // ahead of it.
    boomMesh(engine, "BoomBase", pivot, {0.f, 0.f, -3.f}, {0.9f, 0.9f, 7.f}, looks.boomPaint);
    crane.arrow0 = &pivot.node();
    crane.minValueArrow0 = dims::kBoomMinAngle;
    crane.maxValueArrow0 = dims::kBoomMaxAngle;
    crane.speedArrow0 = dims::kLuffSpeed;

    // Moves outward with each pass, so that the next section becomes a child of the one just made.
    // Stowed, their origins lie 0.3, 0.6, 0.9 and 1.2 m from the pivot.
    eng::GameObject* holder = &pivot;
    for (int i = 0; i < 4; ++i) {
        const std::string name = "BoomSection" + std::to_string(i);
        eng::GameObject& section = node(engine, name, &holder->node(), kSectionIn);
        const float width = kSectionWidth[static_cast<std::size_t>(i)];
        boomMesh(engine, name + "Mesh", section, {0.f, 0.f, -kSectionLength / 2.f},
                 {width, width, kSectionLength}, looks.boomPaint);
        // Appended from the base outward: index 0 is the section sliding in the base, index 3 the
        // one that holds the head.
        crane.arrowFor.push_back(&section.node());
        holder = &section;
    }
    // One pair of stops serves all four sections, because each is relative to its own parent.
    crane.backArrow_0 = crane.backArrow_1 = crane.backArrow_2 = crane.backArrow_3 = kSectionIn;
    crane.forArrow_0 = crane.forArrow_1 = crane.forArrow_2 = crane.forArrow_3 = kSectionOut;
    crane.speedArrowFor = dims::kSectionSpeed;

    // The luffing ram between the cabin and the base section; the late pass aims the halves.
    eng::GameObject& cylinder = node(engine, "RamCylinder", &cabin.node(), kRamBase);
    alongForward(engine, cylinder, "RamCylinderMesh", 0.32f, 2.2f, looks.darkSteel);
    eng::GameObject& rod = node(engine, "RamRod", &pivot.node(), kRamTop);
    alongForward(engine, rod, "RamRodMesh", 0.18f, 2.2f, looks.steel);
    crane.pisA = &cylinder.node();
    crane.pisB = &rod.node();
    // Needs both halves in place, since each is aimed at the other's world position. The meshes
    // lie along +Z, the axis that lookAt turns to the target. The cylinder hangs on the cabin and
    // the rod on the boom, so luffing changes the line between them and this aim holds just for
    // the starting angle.
    cylinder.node().lookAt(rod.node().position(), cylinder.node().up());
    rod.node().lookAt(cylinder.node().position(), rod.node().up());
    return *holder;
}

// The boom head (a kinematic body the hook's rope joint hangs from), the stowed hook under it
// and the rope falls between them.
void buildHeadAndHook(LevelParts& parts, game::CraneController& crane, eng::GameObject& last) {
    eng::Engine& engine = parts.engine;
    const LevelLooks& looks = parts.looks;
    // World rotation of the carrier. The head is tilted with the boom, so the rest point, rope and
    // hook are given this rotation instead of inheriting the tilt, and hang straight down at the
    // start.
    const eng::Quat upright = parts.craneVehicle->node().rotation();

    eng::GameObject& head = node(engine, "BoomHead", &last.node(), kBoomHead);
    part(engine, "BoomHeadBlock", &head.node(), {0.f, 0.f, 0.f}, eng::Renderer::Shape::BevelBox,
         {0.5f, 0.6f, 0.6f}, looks.darkSteel);
    part(engine, "BoomHeadSheave", &head.node(), {0.f, -0.1f, -0.1f}, eng::Renderer::Shape::Tyre,
         {0.55f, 0.56f, 0.55f}, looks.steel)
        .node()
        .setLocalEulerAngles(Vec3(0.f, 0.f, 90.f));
    crane.arrowToHook = &body(head, kBoomHeadMass, true);
    parts.boomHead = &head;

    eng::GameObject& rest = node(engine, "HookRestPoint", &head.node());
    // The metre is taken off in world space, putting the point plumb under the head; a local
    // offset would swing out with the boom's angle.
    rest.node().setPositionAndRotation(head.node().position() - Vec3(0.f, kHookBelowHead, 0.f),
                                       upright);
    crane.onHookPoint = &rest.node();

    eng::GameObject& restRope = node(engine, "RestRope", &head.node());
    // The rope mesh is 0.6 m long and centred here, so it runs from 0.15 to 0.75 m below the head
    // and ends 0.1 m inside the top of the stowed hook block.
    restRope.node().setPositionAndRotation(head.node().position() - Vec3(0.f, 0.45f, 0.f), upright);
    part(engine, "RestRopeMesh", &restRope.node(), Vec3(0.f), eng::Renderer::Shape::Cylinder,
         {0.05f, 0.6f, 0.05f}, looks.rope);
    crane.dopCable = &restRope;

    eng::GameObject& hook = node(engine, "Hook", &head.node());
    hook.setTag("Hook");
    hook.node().setPositionAndRotation(rest.node().position(), upright);
    part(engine, "HookBlock", &hook.node(), {0.f, -0.05f, 0.f}, eng::Renderer::Shape::HookBlock,
         {0.5f, 0.8f, 0.4f}, looks.hookPaint);
    // Its top matches the block's at +0.35 m. Its underside at -0.35 m is level with the sling
    // point, while the drawn block reaches 0.1 m lower.
    boxCollider(hook, {0.5f, 0.7f, 0.4f});
    // Kinematic at first like the head, so the stowed hook moves with its parent instead of
    // falling.
    eng::RigidBody& hookBody = body(hook, kHookMass, true);
    hookBody.angularDrag = kHookAngularDrag;
    auto& hookCrane = hook.addComponent<game::HookCrane>();
    hookCrane.craneControllerScript = &crane;
    parts.hook = &hook;
    parts.hookBody = &hookBody;
    parts.hookSlingPoint = &point(engine, "HookSlingPoint", hook, {0.f, -0.35f, 0.f});

    crane.hook = &hook;
    crane.hookCraneScript = &hookCrane;
    crane.limitHook = kInitialRope;
    crane.speedHoock = dims::kRopeSpeed;

    crane.pointCable_2A = &point(engine, "BoomCableEnd", head, {0.f, 0.35f, 0.f});
    // Corners of a 0.24 m square, used at both ends so that the four falls hang parallel. They run
    // from the head block's underside (-0.3) to the hook block's top (+0.35); with a level head
    // and the hook stowed, that is 1 - 0.3 - 0.35 = 0.35 m of rope.
    const std::array<Vec3, 4> falls{Vec3(-0.12f, 0.f, -0.12f), Vec3(0.12f, 0.f, -0.12f),
                                    Vec3(-0.12f, 0.f, 0.12f), Vec3(0.12f, 0.f, 0.12f)};
    const std::array<const char*, 4> letters{"A", "B", "C", "D"};
    std::array<eng::Node*, 4> top{};
    std::array<eng::Node*, 4> bottom{};
    for (std::size_t i = 0; i < 4; ++i) {
        top[i] = &point(engine, std::string("Sheave") + letters[i], head,
                        falls[i] + Vec3(0.f, -0.3f, 0.f));
        bottom[i] = &point(engine, std::string("HookPulley") + letters[i], hook,
                           falls[i] + Vec3(0.f, 0.35f, 0.f));
    }
    crane.pointHook1A = top[0];
    crane.pointHook2A = bottom[0];
    crane.pointHook1B = top[1];
    crane.pointHook2B = bottom[1];
    crane.pointHook1C = top[2];
    crane.pointHook2C = bottom[2];
    crane.pointHook1D = top[3];
    crane.pointHook2D = bottom[3];
}

// The line receives two world positions, not the nodes, so it shows the pose at build time until
// its points are set again.
eng::LineRenderer& cable(LevelParts& parts, std::string_view name, eng::Node& from, eng::Node& to) {
    eng::GameObject& holder = node(parts.engine, name, &parts.craneVehicle->node());
    auto& line = holder.addComponent<eng::LineRenderer>();
    line.startWidth = kCableWidth;
    line.endWidth = kCableWidth;
    line.material = parts.looks.rope;
    line.setPositionCount(2);
    line.setPosition(0, from.position());
    line.setPosition(1, to.position());
    return line;
}

// Dereferences the anchors, so buildCabin (1A) and buildHeadAndHook (the others) must have run
// first.
void buildCables(LevelParts& parts, game::CraneController& crane) {
    crane.cableArrow1 = &cable(parts, "BoomCable", *crane.pointCable_1A, *crane.pointCable_2A);
    crane.cableHook1 = &cable(parts, "HookCableA", *crane.pointHook1A, *crane.pointHook2A);
    crane.cableHook2 = &cable(parts, "HookCableB", *crane.pointHook1B, *crane.pointHook2B);
    crane.cableHook3 = &cable(parts, "HookCableC", *crane.pointHook1C, *crane.pointHook2C);
    crane.cableHook4 = &cable(parts, "HookCableD", *crane.pointHook1D, *crane.pointHook2D);
}

// One corner's moving nodes, with the beam's two stops in the vehicle frame.
struct Outrigger {
    eng::Node* beam = nullptr;
    eng::Node* rack = nullptr;
    Vec3 in{0.f};
    Vec3 out{0.f};
};

// The rack is a child of the beam and the foot a child of the rack: sliding the beam carries both,
// while lowering the rack leaves the beam and its housing in place.
Outrigger buildOutrigger(LevelParts& parts, const Corner& corner) {
    eng::Engine& engine = parts.engine;
    const LevelLooks& looks = parts.looks;
    const std::string name(corner.name);
    eng::GameObject& beam = node(engine, "Beam" + name, &parts.craneVehicle->node(), corner.in);
    // Shifted inward by half its length, so the beam's node sits at the outer end on either side.
    part(engine, "Beam" + name + "Mesh", &beam.node(), {-corner.side * 0.85f, 0.f, 0.f},
         eng::Renderer::Shape::BevelBox, {1.7f, 0.3f, 0.35f}, looks.cranePaint);
    eng::GameObject& rack = node(engine, "Rack" + name, &beam.node(), kRackUp);
    part(engine, "Rack" + name + "Mesh", &rack.node(), {0.f, -0.2f, 0.f},
         eng::Renderer::Shape::Cylinder, {0.22f, 0.6f, 0.22f}, looks.steel);
    part(engine, "Rack" + name + "Housing", &beam.node(), {0.f, 0.05f, 0.f},
         eng::Renderer::Shape::Tube, {0.34f, 0.5f, 0.34f}, looks.cranePaint);
    // The foot is part of the carrier's body: lowered onto the ground it carries the crane.
    eng::GameObject& foot = part(engine, "Foot" + name, &rack.node(), {0.f, -kFootBelowRack, 0.f},
                                 eng::Renderer::Shape::Cylinder, kFootPad, looks.darkSteel);
    boxCollider(foot, kFootPad);
    return {&beam.node(), &rack.node(), corner.in,
            corner.in + Vec3(corner.side * kBeamReach, 0.f, 0.f)};
}

void buildOutriggers(LevelParts& parts, game::CraneController& crane) {
    std::array<Outrigger, 4> legs{};
    for (std::size_t i = 0; i < 4; ++i) {
        legs[i] = buildOutrigger(parts, kCorners[i]);
    }
    crane.rackFL = legs[0].rack;
    crane.rackFR = legs[1].rack;
    crane.rackBL = legs[2].rack;
    crane.rackBR = legs[3].rack;
    // Rack stops are relative to each beam and thus shared; the beam stops below differ by corner
    // and come from the legs.
    crane.uPRackFL = crane.uPRackFR = crane.uPRackBL = crane.uPRackBR = kRackUp;
    crane.downRackFL = crane.downRackFR = crane.downRackBL = crane.downRackBR = kRackDown;
    crane.supportFL = legs[0].beam;
    crane.supportFR = legs[1].beam;
    crane.supportBL = legs[2].beam;
    crane.supportBR = legs[3].beam;
    crane.forSupportFL = legs[0].out;
    crane.forSupportFR = legs[1].out;
    crane.forSupportBL = legs[2].out;
    crane.forSupportBR = legs[3].out;
    crane.backSupportFL = legs[0].in;
    crane.backSupportFR = legs[1].in;
    crane.backSupportBL = legs[2].in;
    crane.backSupportBR = legs[3].in;
    // At these speeds the full strokes take about 1 s for a rack (0.52 m) and 1.7 s for a beam.
    crane.speedRack = kRackSpeed;
    crane.speedSupport = kBeamSpeed;
}

// The operator's depth cue: a drop line from the hook to the ground and a ring under it.
void buildDropLine(LevelParts& parts, game::CraneController& crane) {
    eng::Engine& engine = parts.engine;
    // Has no parent, so the ring does not turn or tilt with the carrier. It starts hidden, as does
    // the line.
    eng::GameObject& ring =
        part(engine, "HookTargetRing", nullptr, Vec3(0.f), eng::Renderer::Shape::Tube,
             {1.4f, 0.02f, 1.4f}, parts.looks.dropLine);
    ring.getComponent<eng::Renderer>()->castShadows = false;
    ring.setActive(false);
    eng::GameObject& holder = node(engine, "HookDropLine", &parts.craneVehicle->node());
    auto& line = holder.addComponent<eng::LineRenderer>();
    line.startWidth = line.endWidth = 0.03f;
    line.material = parts.looks.dropLine;
    line.setPositionCount(2);
    line.setEnabled(false);
    // Sits on the holder, which stays active, rather than on the ring, which is switched off here.
    auto& cue = holder.addComponent<HookDropLine>();
    cue.crane = &crane;
    cue.hook = parts.hookSlingPoint;
    cue.line = &line;
    cue.ring = &ring;
}

} // namespace

// Expects the carrier and its drive from buildCraneVehicle, because the pointers below are copied
// as they stand now and later changes in `parts` do not reach the controller.
void buildCrane(LevelParts& parts) {
    auto& crane = parts.engine.createObject("Crane", &parts.craneVehicle->node())
                      .addComponent<game::CraneController>();
    crane.keyControllerScript = parts.keys;
    crane.oNOFFTruckCraneScripr = parts.engineSwitch;
    crane.InfoPanelCraneScript = parts.panel;
    crane.carControllerCraneScript = parts.craneDrive;

    eng::GameObject& cabin = buildCabin(parts, crane);
    parts.cabin = &cabin;
    eng::GameObject& lastSection = buildBoom(parts, crane, cabin);
    buildHeadAndHook(parts, crane, lastSection);
    buildCables(parts, crane);
    buildOutriggers(parts, crane);
    buildDropLine(parts, crane);
    parts.crane = &crane;
}

} // namespace scenes
