/*
 * Builds the backhoe's chassis, cab and bodywork, and the set of materials its builders share. The
 * wheeled machine comes first, because every later part is a child of its body and moves with it.
 * The result is a rig with only the machine, drive and hydraulics filled in; buildBackhoeFront
 * needs the machine and hydraulics pointers and adds its own to the same rig. The looks must be
 * made before any of this.
 */
#include "scenes/SceneKit.h"
#include "scenes/backhoe/BackhoeParts.h"
#include "scenes/machineyard/MachineDressing.h"
#include "scenes/machineyard/WheeledMachine.h"

namespace scenes::backhoe {

namespace {

using eng::Vec3;
using Shape = eng::Renderer::Shape;

// The bodywork that only shows: bonnet with grille and lamps, exhaust and air intake,
// mudguards, steps, the rear rail the side shift runs on, work lamps and the beacon on the
// cab roof, tail lamps.
void bodywork(eng::Engine& engine, const BackhoeLooks& looks, eng::Node& at) {
    using dressing::piece;
    // Sits on the chassis: its underside is at y = 0.5, the chassis top, and its front face at z =
    // 2.3 is flush with the chassis front. Moving either box means moving the other and the lamps.
    piece(engine, "Bonnet", at, {0.f, 0.8f, 1.55f}, Shape::BevelBox, {1.2f, 0.6f, 1.5f},
          looks.paint);
    // Spans z 2.295 to 2.325, so it shows 2.5 cm in front of the bonnet's face instead of being
    // hidden in it.
    piece(engine, "Grille", at, {0.f, 0.78f, 2.31f}, Shape::Box, {0.7f, 0.4f, 0.03f},
          looks.darkSteel);
    // The number after the position is 1 for lamps at the front and -1 for those at the rear.
    dressing::lampPair(engine, "Headlamp", at, {0.48f, 0.92f, 2.3f}, 1.f, looks.lamp,
                       looks.darkSteel);
    piece(engine, "Exhaust", at, {0.42f, 1.55f, 1.1f}, Shape::Tube, {0.11f, 0.9f, 0.11f},
          looks.darkSteel);
    piece(engine, "AirIntake", at, {-0.42f, 1.3f, 1.2f}, Shape::Cylinder, {0.16f, 0.4f, 0.16f},
          looks.darkSteel);
    dressing::mudguards(engine, at, {1.05f, 0.25f, 1.4f}, {0.5f, 0.07f, 1.1f}, looks.paint);
    dressing::mudguards(engine, at, {1.05f, 0.22f, -1.0f}, {0.55f, 0.07f, 1.3f}, looks.paint);
    for (float side : {-1.f, 1.f}) {
        // The step's inner edge is at |x| = 0.75, right against the chassis side.
        piece(engine, "CabStep", at, {side * 0.85f, -0.05f, -0.3f}, Shape::BevelBox,
              {0.2f, 0.07f, 0.45f}, looks.darkSteel);
    }
    // Its front face at z = -1.9 meets the back of the chassis.
    piece(engine, "RearRail", at, {0.f, 0.15f, -1.96f}, Shape::BevelBox, {2.3f, 0.3f, 0.12f},
          looks.darkSteel);
    dressing::lampPair(engine, "WorkLampFront", at, {0.6f, 2.27f, 0.4f}, 1.f, looks.lamp,
                       looks.darkSteel);
    dressing::lampPair(engine, "WorkLampRear", at, {0.6f, 2.27f, -1.0f}, -1.f, looks.lamp,
                       looks.darkSteel);
    dressing::lampPair(engine, "TailLamp", at, {0.62f, 0.35f, -1.92f}, -1.f, looks.tailLamp,
                       looks.darkSteel);
    piece(engine, "Beacon", at, {-0.45f, 2.3f, -0.3f}, Shape::Cylinder, {0.15f, 0.16f, 0.15f},
          looks.beacon);
}

} // namespace

BackhoeRig buildBackhoeBody(eng::Engine& engine, const BackhoeLooks& looks, eng::Vec3 position,
                            float headingDegrees) {
    // Spec fields not set here keep their defaults.
    WheeledMachineSpec spec;
    spec.name = kMachine;
    spec.position = position;
    spec.headingDegrees = headingDegrees;
    spec.tyre = looks.tyre;
    spec.engineClip = looks.engine;
    const WheeledMachine chassis = buildWheeledMachine(engine, spec);

    eng::Node& at = chassis.body->node();
    // The solid part is made as a box and only its drawing is swapped for a bevelled one, so the
    // collider stays the plain box.
    shaped(solidPart(engine, "Chassis", at, {0.f, 0.1f, 0.2f}, {1.5f, 0.8f, 4.2f}, looks.paint),
           Shape::BevelBox);
    // Rests on the chassis top: the centre at 1.35 less half of 1.7 gives 0.5.
    shaped(solidPart(engine, "Cab", at, {0.f, 1.35f, -0.3f}, {1.5f, 1.7f, 1.5f}, looks.paint),
           Shape::OperatorCab);
    bodywork(engine, looks, at);

    BackhoeRig rig;
    rig.machine = chassis.body;
    rig.drive = chassis.drive;
    rig.hydraulics = chassis.hydraulics;
    return rig;
}

BackhoeLooks makeBackhoeLooks() {
    BackhoeLooks looks;
    looks.paint = dressing::paint(0.95f, 0.72f, 0.1f);
    looks.steel = dressing::paint(0.3f, 0.3f, 0.32f);
    looks.darkSteel = dressing::paint(0.16f, 0.16f, 0.18f);
    looks.chrome = material(0.8f, 0.82f, 0.85f);
    // material() sets only the colour, so the shininess is set afterwards. The pointer is shared,
    // so this affects every part drawn with chrome.
    looks.chrome->shininess = 0.9f;
    looks.tyre = material(0.08f, 0.08f, 0.08f);
    looks.tyre->shininess = 0.15f;
    looks.lamp = dressing::lens({0.95f, 0.95f, 0.9f, 1.f}, {1.f, 0.97f, 0.85f, 1.f});
    looks.tailLamp = dressing::lens({0.8f, 0.1f, 0.08f, 1.f}, {0.9f, 0.08f, 0.05f, 1.f});
    looks.beacon = dressing::lens({1.f, 0.55f, 0.05f, 1.f}, {1.f, 0.5f, 0.f, 1.f});
    looks.engine = machineEngineClip();
    return looks;
}

} // namespace scenes::backhoe
