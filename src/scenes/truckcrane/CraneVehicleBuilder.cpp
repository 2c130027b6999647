/*
 * Builds the six-wheeled carrier that the crane stands on: a rigid body with its bodywork, wheels,
 * drive controller, lamps and sounds. buildCraneVehicle stores the carrier in LevelParts first,
 * because the helpers attach their nodes to it from there. The drive component is created next,
 * wired to the wheels and the engine sound, then left disabled. The lamps, engine sound, drive and
 * camera target are also stored in LevelParts for the crane and the engine switch to pick up.
 */
#include "keys/KeyController.h"
#include "platform/math/Rotation.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/ui/AudioSource.h"
#include "scenes/SceneKit.h"
#include "scenes/truckcrane/LevelParts.h"
#include "scenes/truckcrane/SixWheelDrive.h"
#include "scenes/truckcrane/TruckCraneBuilders.h"
#include "scenes/truckcrane/TruckCraneDimensions.h"
#include "scenes/truckcrane/VehicleLamps.h"
#include "scenes/truckcrane/WheelSet.h"
#include "vehicles/CarControllerCrane.h"

#include <array>

namespace scenes {

namespace {

using eng::Vec3;

constexpr float kCarrierMass = 15000.f; // kg
// Four driven wheels: 4 x 3100 / 0.55 = 22.5 kN, 1.5 m/s^2.
constexpr float kDriveTorque = 3100.f; // N m per driven wheel
// With a 0.55 m wheel this is up to 5000 / 0.55 = 9.1 kN of braking force per wheel; the hand
// brake doubles it.
constexpr float kCoastingBrake = 5000.f; // N m per rear wheel
constexpr float kHandBrake = 10000.f; // N m per rear wheel

const WheelSpec kCraneWheel{dims::kCraneWheelRadius, 0.45f, 120.f, 250000.f, 25000.f};

struct WheelPlace {
    const char* name;
    Vec3 mount;
};
// Left before right, front axle to rear. The built wheels keep this order when they go to
// wireSixWheelDrive, so swapping rows would swap wheels there.
const std::array<WheelPlace, 6> kWheels{{
    {"CraneWheelFL", {-1.1f, dims::kCraneMountY, 3.2f}},
    {"CraneWheelFR", {1.1f, dims::kCraneMountY, 3.2f}},
    {"CraneWheelML", {-1.1f, dims::kCraneMountY, -1.8f}},
    {"CraneWheelMR", {1.1f, dims::kCraneMountY, -1.8f}},
    {"CraneWheelRL", {-1.1f, dims::kCraneMountY, -3.2f}},
    {"CraneWheelRR", {1.1f, dims::kCraneMountY, -3.2f}},
}};

// The chassis and the driver's cab get colliders, each from the same size as its mesh so that the
// two agree. The pieces made with part alone are given none here.
void buildBodywork(LevelParts& parts) {
    eng::Engine& engine = parts.engine;
    eng::Node* carrier = &parts.craneVehicle->node();
    const LevelLooks& looks = parts.looks;

    const Vec3 chassis(2.5f, 0.8f, 10.f);
    boxCollider(
        shaped(box(engine, "CraneChassis", carrier, {0.f, 0.2f, 0.f}, chassis, looks.cranePaint),
               eng::Renderer::Shape::BevelBox),
        chassis);
    // Its underside is at 1.25 - 0.65 = 0.6 m, exactly the chassis top (0.2 + 0.4).
    const Vec3 cab(2.5f, 1.3f, 1.8f);
    boxCollider(
        shaped(box(engine, "CraneDriverCab", carrier, {0.f, 1.25f, 4.f}, cab, looks.cranePaint),
               eng::Renderer::Shape::Cabin),
        cab);
    // The boom rests on this support over the driver's cab.
    part(engine, "BoomRest", carrier, {0.f, 2.4f, 2.6f}, eng::Renderer::Shape::Lattice,
         {0.5f, 1.6f, 0.3f}, looks.darkSteel);
    // Bodywork that only shows: mudguards over the axles, the deck plate, tanks and steps.
    for (float side : {-1.f, 1.f}) {
        // The rear guard is centred between the axles at -1.8 and -3.2 and is 2.9 m long, so one
        // piece spans both; the front one covers a single axle with 1.5 m.
        for (float z : {3.2f, -2.5f}) {
            part(engine, "CraneMudguard", carrier, {side * 1.1f, 0.25f, z},
                 eng::Renderer::Shape::BevelBox, {0.55f, 0.12f, z > 0.f ? 1.5f : 2.9f},
                 looks.darkSteel);
        }
        part(engine, "CraneTank", carrier, {side * 1.15f, -0.15f, 0.7f},
             eng::Renderer::Shape::BevelBox, {0.3f, 0.5f, 1.6f}, looks.steel);
        part(engine, "CraneStep", carrier, {side * 1.28f, -0.35f, 3.9f},
             eng::Renderer::Shape::BevelBox, {0.12f, 0.08f, 0.6f}, looks.darkSteel);
    }
    // Spans 0.60 to 0.62 m, resting on the chassis top without sharing its surface, which would
    // flicker.
    part(engine, "CraneDeckPlate", carrier, {0.f, 0.61f, -0.6f}, eng::Renderer::Shape::Box,
         {2.3f, 0.02f, 6.5f}, looks.darkSteel);
    part(engine, "CraneBumper", carrier, {0.f, -0.05f, 5.02f}, eng::Renderer::Shape::BevelBox,
         {2.5f, 0.3f, 0.12f}, looks.darkSteel);
}

void buildLampsAndSounds(LevelParts& parts, game::CarControllerCrane& drive) {
    eng::Engine& engine = parts.engine;
    eng::GameObject& carrier = *parts.craneVehicle;
    const LevelLooks& looks = parts.looks;
    // Lamps sit at z = 5.02 or -5.02, 2 cm outside the 10 m chassis, so its faces do not hide
    // them.
    parts.craneHeadlights = {&addHeadlight(engine, carrier, "CraneHeadlightL",
                                           {-0.85f, 0.3f, 5.02f}, looks.craneHeadlight),
                             &addHeadlight(engine, carrier, "CraneHeadlightR", {0.85f, 0.3f, 5.02f},
                                           looks.craneHeadlight)};
    parts.craneIndicators = {
        &addIndicator(engine, carrier, "CraneIndicatorFL", {-1.15f, 0.3f, 5.02f}, looks.indicator),
        &addIndicator(engine, carrier, "CraneIndicatorFR", {1.15f, 0.3f, 5.02f}, looks.indicator),
        &addIndicator(engine, carrier, "CraneIndicatorRL", {-1.15f, 0.3f, -5.02f}, looks.indicator),
        &addIndicator(engine, carrier, "CraneIndicatorRR", {1.15f, 0.3f, -5.02f}, looks.indicator)};

    eng::GameObject& engineSound =
        node(engine, "CraneEngineSound", &carrier.node(), {0.f, 0.3f, 3.f});
    auto& loop = engineSound.addComponent<eng::AudioSource>();
    loop.clip = parts.sounds.engine;
    loop.loop = true;
    // The drive and, through `parts`, the engine switch hold this same source, so a change made by
    // one is heard by the other.
    parts.craneEngine = &loop;
    drive.audioSourceCar = &loop;

    eng::GameObject& horn = node(engine, "CraneHornSound", &carrier.node(), {0.f, 0.5f, 4.5f});
    // The source gets no clip here; the drive receives the object and the horn clip separately.
    horn.addComponent<eng::AudioSource>();
    drive.SoundSus = &horn;
    drive.horn = parts.sounds.horn;
}

} // namespace

void buildCraneVehicle(LevelParts& parts) {
    eng::Engine& engine = parts.engine;
    const auto& place = parts.layout.crane;
    eng::GameObject& carrier = engine.createObject("CraneTruck");
    carrier.node().setPositionAndRotation(
        place.position + Vec3(0.f, dims::kCraneRestHeight, 0.f),
        eng::angleAxis(place.headingDegrees, Vec3(0.f, 1.f, 0.f)));
    // Must come before buildBodywork and buildLampsAndSounds, which both dereference it.
    parts.craneVehicle = &carrier;
    eng::RigidBody& rigid = body(carrier, kCarrierMass);
    rigid.angularDrag = 0.1f;
    parts.craneBody = &rigid;
    buildBodywork(parts);

    auto& drive = carrier.addComponent<game::CarControllerCrane>();
    std::array<BuiltWheel, 6> wheels{};
    for (std::size_t i = 0; i < kWheels.size(); ++i) {
        wheels[i] = addWheel(engine, carrier, kWheels[i].name, kWheels[i].mount, kCraneWheel,
                             WheelMeshStyle::LaidByController, parts.looks.tyre);
    }
    DriveSettings settings;
    settings.wheelRadius = dims::kCraneWheelRadius;
    settings.suspensionRest = dims::kSuspensionTravel * dims::kSuspensionRest;
    settings.maxSteer = 30.f;
    settings.maxAccel = kDriveTorque;
    // The stronger of the two brake torques serves as the limit; coasting has its own, lower
    // value.
    settings.maxBrake = kHandBrake;
    settings.coastingBrake = kCoastingBrake;
    settings.maxPitch = 1.7f;
    // The axles' mean z is (3.2 - 1.8 - 3.2) / 3 = -0.6, so moving an axle calls for a new value
    // here.
    settings.centerOfMass = Vec3(0.f, -0.2f, -0.6f); // over the middle of the six wheels, low
    settings.centerOfMassName = "CraneCenterOfMass";
    wireSixWheelDrive(engine, carrier, rigid, drive, wheels, parts.keys, settings);
    buildLampsAndSounds(parts, drive);
    // Disabled once the wiring is done, which gives the engine switch the start state it expects.
    drive.setEnabled(false);
    parts.craneDrive = &drive;

    // A child of the carrier 3 m above its origin, so the camera's target travels with the
    // vehicle.
    parts.craneCameraTarget =
        &node(engine, "CraneCameraTarget", &carrier.node(), {0.f, 3.f, 0.f}).node();
}

} // namespace scenes
