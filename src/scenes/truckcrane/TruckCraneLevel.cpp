/*
 * Assembles the level by passing one LevelParts record through the builders in sequence, where
 * pointers left by earlier steps serve later ones. The key controller and the engine switch are
 * created first, and the switch is wired only after the builders have run.
 */
#include "scenes/truckcrane/TruckCraneLevel.h"

#include "crane/ONOFFTruckCrane.h"
#include "keys/KeyController.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "scenes/DefaultKeyLayout.h"
#include "scenes/SpectatorRig.h"
#include "scenes/truckcrane/LevelParts.h"
#include "scenes/truckcrane/TruckCraneBuilders.h"
#include "vehicles/CarControllerCrane.h"
#include "vehicles/CarControllerTruck.h"

namespace scenes {

namespace {
// A 100 kg hook carrying up to 800 kg on a fixed joint needs more passes than the default.
constexpr int kSolverIterations = 30;
} // namespace

void buildTruckCraneLevel(eng::Engine& engine, const TruckCraneLayout& layout) {
    eng::PhysicsWorld::of(engine).setSolverIterations(kSolverIterations);
    LevelParts parts(engine, layout);

    // Must exist before buildTruck, which hands parts.keys to the second trailer's covers and to
    // the wheel drive.
    parts.keys = &engine.createObject("KeyController").addComponent<game::KeyController>();
    applyDefaultKeyLayout(*parts.keys);
    parts.engineSwitch = &engine.createObject("EngineSwitch").addComponent<game::ONOFFTruckCrane>();

    buildGround(parts);
    buildCanvas(parts);
    buildTruck(parts);
    buildTrailer(parts);
    buildCraneVehicle(parts);
    buildCabins(parts);
    buildCrane(parts);
    buildCameras(parts);
    buildControls(parts);
    buildCargo(parts);
    buildZones(parts);
    buildHud(parts);
    wireEngineSwitch(parts);
    // Reads the controller pointers out of parts, so it has to follow the builders;
    // truckController, for one, is set near the end of buildTruck.
    addSpectatorView(engine, {parts.truckController, parts.craneDrive});
}

} // namespace scenes
