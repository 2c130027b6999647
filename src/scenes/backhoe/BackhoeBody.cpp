#include "scenes/SceneKit.h"
#include "scenes/backhoe/BackhoeParts.h"
#include "scenes/machineyard/WheeledMachine.h"

namespace scenes::backhoe {

BackhoeRig buildBackhoeBody(eng::Engine& engine, const BackhoeLooks& looks, eng::Vec3 position,
                            float headingDegrees) {
    WheeledMachineSpec spec;
    spec.name = kMachine;
    spec.position = position;
    spec.headingDegrees = headingDegrees;
    spec.tyre = looks.tyre;
    spec.engineClip = looks.engine;
    const WheeledMachine chassis = buildWheeledMachine(engine, spec);

    eng::Node& at = chassis.body->node();
    solidPart(engine, "Chassis", at, {0.f, 0.1f, 0.2f}, {1.5f, 0.8f, 4.2f}, looks.paint);
    solidPart(engine, "Cab", at, {0.f, 1.35f, -0.3f}, {1.5f, 1.7f, 1.5f}, looks.paint);
    box(engine, "CabWindscreen", &at, {0.f, 1.5f, 0.46f}, {1.3f, 1.1f, 0.02f}, looks.glass);
    box(engine, "CabRearWindow", &at, {0.f, 1.5f, -1.06f}, {1.3f, 1.1f, 0.02f}, looks.glass);
    box(engine, "Bonnet", &at, {0.f, 0.65f, 1.5f}, {1.1f, 0.3f, 1.5f}, looks.paint);
    box(engine, "Exhaust", &at, {0.45f, 1.5f, 1.0f}, {0.1f, 0.9f, 0.1f}, looks.steel);

    BackhoeRig rig;
    rig.machine = chassis.body;
    rig.drive = chassis.drive;
    rig.hydraulics = chassis.hydraulics;
    return rig;
}

BackhoeLooks makeBackhoeLooks() {
    BackhoeLooks looks;
    looks.paint = material(0.95f, 0.72f, 0.1f);
    looks.steel = material(0.3f, 0.3f, 0.32f);
    looks.chrome = material(0.8f, 0.82f, 0.85f);
    looks.tyre = material(0.08f, 0.08f, 0.08f);
    looks.glass = material(eng::Vec4(0.5f, 0.7f, 0.85f, 0.5f));
    looks.engine = machineEngineClip();
    return looks;
}

} // namespace scenes::backhoe
