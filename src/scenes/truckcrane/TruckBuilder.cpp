#include "keys/KeyController.h"
#include "platform/math/Rotation.h"
#include "platform/physics/BoxCollider.h"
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
#include "vehicles/CarControllerTruck.h"
#include "vehicles/Trailer2.h"

#include <array>
#include <string>

namespace scenes {

namespace {

using eng::Vec3;

constexpr float kTruckMass = 8000.f; // kg
// Rear drive: four driven wheels give 4 x 2000 / 0.5 = 16 kN, 2 m/s^2 on the empty truck.
constexpr float kDriveTorque = 2000.f; // N m per driven wheel at full throttle
constexpr float kCoastingBrake = 3000.f; // N m per rear wheel with the throttle released
constexpr float kHandBrake = 6000.f; // N m per rear wheel

const WheelSpec kTruckWheel{dims::kTruckWheelRadius, 0.4f, 80.f, 150000.f, 15000.f};

struct WheelPlace {
    const char* name;
    Vec3 mount;
};
// Front axle steered, two rear axles driven.
const std::array<WheelPlace, 6> kWheels{{
    {"WheelFL", {-1.0f, dims::kTruckMountY, 2.6f}},
    {"WheelFR", {1.0f, dims::kTruckMountY, 2.6f}},
    {"WheelML", {-1.0f, dims::kTruckMountY, -1.4f}},
    {"WheelMR", {1.0f, dims::kTruckMountY, -1.4f}},
    {"WheelRL", {-1.0f, dims::kTruckMountY, -2.7f}},
    {"WheelRR", {1.0f, dims::kTruckMountY, -2.7f}},
}};

// A visible part with a collider of the same box in the truck's compound.
eng::GameObject& solid(LevelParts& parts, const char* name, Vec3 at, Vec3 size,
                       const std::shared_ptr<eng::Material>& look) {
    eng::GameObject& made = box(parts.engine, name, &parts.truck->node(), at, size, look);
    boxCollider(made, size);
    return made;
}

// Trailer 2: a cargo box carried on the fifth wheel, hidden at start, whose left, right and
// back covers fold down on their bottom hinges with the openTrailer key.
void buildTrailer2(LevelParts& parts) {
    eng::Engine& engine = parts.engine;
    const LevelLooks& looks = parts.looks;
    eng::GameObject& trailer2 = node(engine, "Trailer2", &parts.truck->node(), {0.f, 0.4f, -2.6f});
    eng::Node* at = &trailer2.node();
    box(engine, "Trailer2Floor", at, {0.f, 0.05f, 0.f}, {2.3f, 0.1f, 3.0f}, looks.trailerPaint);
    box(engine, "Trailer2Front", at, {0.f, 0.9f, 1.48f}, {2.3f, 1.7f, 0.04f}, looks.trailerPaint);
    box(engine, "Trailer2Roof", at, {0.f, 1.77f, 0.f}, {2.3f, 0.06f, 3.0f}, looks.trailerPaint);
    const float height = 1.6f;
    auto cover = [&](const char* name, Vec3 hinge, Vec3 size) {
        eng::GameObject& made = node(engine, name, at, hinge);
        box(engine, std::string(name) + "Panel", &made.node(), {0.f, height / 2.f, 0.f}, size,
            looks.steel);
        return &made.node();
    };
    auto& covers = trailer2.addComponent<game::Trailer2>();
    covers.keyControllerScript = parts.keys;
    covers.cover0 = cover("Trailer2CoverLeft", {-1.13f, 0.1f, 0.f}, {0.04f, height, 2.9f});
    covers.cover1 = cover("Trailer2CoverRight", {1.13f, 0.1f, 0.f}, {0.04f, height, 2.9f});
    covers.cover2 = cover("Trailer2CoverBack", {0.f, 0.1f, -1.48f}, {2.2f, height, 0.04f});
    // Negative hinge angles fold each cover outwards (the side covers about the forward axis,
    // the back one about the left axis).
    covers.angelFB_coverLeft = -85.f;
    covers.angelFB_coverRight = -85.f;
    covers.angelFB_coverBack = -85.f;
    trailer2.setActive(false);
    parts.trailer2 = &trailer2;
}

void buildBodywork(LevelParts& parts) {
    eng::Engine& engine = parts.engine;
    eng::Node* truck = &parts.truck->node();
    const LevelLooks& looks = parts.looks;

    shaped(solid(parts, "Chassis", {0.f, 0.05f, -0.4f}, {1.2f, 0.35f, 7.6f}, looks.darkSteel),
           eng::Renderer::Shape::BevelBox);
    shaped(solid(parts, "Cab", {0.f, 1.25f, 2.6f}, {2.4f, 2.1f, 2.0f}, looks.truckPaint),
           eng::Renderer::Shape::Cabin);
    part(engine, "FifthWheel", truck, {0.f, 0.3f, dims::kTruckCoupling.z},
         eng::Renderer::Shape::Cylinder, {1.3f, 0.1f, 1.3f}, looks.steel);
    // Bodywork that only shows: fuel tanks, the exhaust stack, steps and front mudguards.
    for (float side : {-1.f, 1.f}) {
        part(engine, "FuelTank", truck, {side * 0.85f, -0.05f, 0.6f},
             eng::Renderer::Shape::Cylinder, {0.55f, 1.3f, 0.55f}, looks.steel)
            .node()
            .setLocalEulerAngles(Vec3(90.f, 0.f, 0.f));
        part(engine, "CabStep", truck, {side * 1.15f, 0.05f, 2.9f}, eng::Renderer::Shape::BevelBox,
             {0.15f, 0.1f, 0.55f}, looks.darkSteel);
        part(engine, "FrontMudguard", truck, {side * 1.0f, 0.35f, 2.6f},
             eng::Renderer::Shape::BevelBox, {0.5f, 0.1f, 1.3f}, looks.darkSteel);
    }
    part(engine, "ExhaustStack", truck, {0.95f, 2.1f, 1.45f}, eng::Renderer::Shape::Tube,
         {0.16f, 1.6f, 0.16f}, looks.steel);
    parts.truckCoupling = &node(engine, "CouplingPoint", truck, dims::kTruckCoupling);

    // Only while the engine runs: the front bumper's collider.
    eng::GameObject& bumper = shaped(
        box(engine, "FrontBumper", truck, {0.f, 0.f, 3.75f}, {2.4f, 0.3f, 0.25f}, looks.darkSteel),
        eng::Renderer::Shape::BevelBox);
    boxCollider(bumper, {2.4f, 0.3f, 0.25f}).setEnabled(false);
    parts.frontBumper = &bumper;

    // Rear mudguards, shown while trailer 2 is hidden.
    parts.rearGuardLeft = &box(engine, "RearGuardLeft", truck, {-1.0f, 0.2f, -2.05f},
                               {0.5f, 0.08f, 2.2f}, looks.darkSteel);
    parts.rearGuardRight = &box(engine, "RearGuardRight", truck, {1.0f, 0.2f, -2.05f},
                                {0.5f, 0.08f, 2.2f}, looks.darkSteel);

    buildTrailer2(parts);
}

void buildLampsAndSounds(LevelParts& parts, game::CarControllerTruck& drive) {
    eng::Engine& engine = parts.engine;
    eng::GameObject& truck = *parts.truck;
    const LevelLooks& looks = parts.looks;
    parts.truckHeadlights = {
        &addHeadlight(engine, truck, "HeadlightL", {-0.8f, 0.55f, 3.63f}, looks.truckHeadlight),
        &addHeadlight(engine, truck, "HeadlightR", {0.8f, 0.55f, 3.63f}, looks.truckHeadlight)};
    parts.truckIndicators = {
        &addIndicator(engine, truck, "IndicatorFL", {-1.12f, 0.55f, 3.63f}, looks.indicator),
        &addIndicator(engine, truck, "IndicatorFR", {1.12f, 0.55f, 3.63f}, looks.indicator),
        &addIndicator(engine, truck, "IndicatorRL", {-0.55f, 0.1f, -4.22f}, looks.indicator),
        &addIndicator(engine, truck, "IndicatorRR", {0.55f, 0.1f, -4.22f}, looks.indicator)};

    eng::GameObject& engineSound = node(engine, "EngineSound", &truck.node(), {0.f, 0.5f, 2.6f});
    auto& loop = engineSound.addComponent<eng::AudioSource>();
    loop.clip = parts.sounds.engine;
    loop.loop = true;
    parts.truckEngine = &loop;

    eng::GameObject& soundSus = node(engine, "SuspensionSound", &truck.node(), {0.f, -0.2f, 0.f});
    soundSus.addComponent<eng::AudioSource>();
    drive.SoundSus = &soundSus;
    drive.horn = parts.sounds.horn;
    drive.suspension = parts.sounds.suspension;
    drive.suspensionStop = parts.sounds.suspensionStop;
    drive.audioSourceCar = &loop;
}

} // namespace

void buildTruck(LevelParts& parts) {
    eng::Engine& engine = parts.engine;
    const auto& place = parts.layout.truck;
    eng::GameObject& truck = engine.createObject("Truck");
    truck.node().setPositionAndRotation(place.position + Vec3(0.f, dims::kTruckRestHeight, 0.f),
                                        eng::angleAxis(place.headingDegrees, Vec3(0.f, 1.f, 0.f)));
    parts.truck = &truck;
    eng::RigidBody& rigid = body(truck, kTruckMass);
    rigid.angularDrag = 0.1f;
    parts.truckBody = &rigid;
    buildBodywork(parts);

    auto& drive = truck.addComponent<game::CarControllerTruck>();
    std::array<BuiltWheel, 6> wheels{};
    for (std::size_t i = 0; i < kWheels.size(); ++i) {
        wheels[i] = addWheel(engine, truck, kWheels[i].name, kWheels[i].mount, kTruckWheel,
                             WheelMeshStyle::LaidByController, parts.looks.tyre);
    }
    DriveSettings settings;
    settings.wheelRadius = dims::kTruckWheelRadius;
    settings.suspensionRest = dims::kSuspensionTravel * dims::kSuspensionRest;
    settings.maxSteer = 35.f;
    settings.maxAccel = kDriveTorque;
    settings.maxBrake = kHandBrake;
    settings.coastingBrake = kCoastingBrake;
    settings.maxPitch = 1.8f;
    // Over the middle of the six wheels, low in the frame: level at rest.
    settings.centerOfMass = Vec3(0.f, -0.1f, -0.5f);
    wireSixWheelDrive(engine, truck, rigid, drive, wheels, parts.keys, settings);
    // Body lift: the suspension tops move down by up to 0.15 m (the body rises).
    drive.minWheelCol = -0.15f;
    drive.maxWheelCol = 0.f;
    drive.speedWheelCol = 0.1f;
    buildLampsAndSounds(parts, drive);
    // The engine switch enables it when the truck's engine starts.
    drive.setEnabled(false);
    parts.truckController = &drive;

    parts.truckCameraTarget =
        &node(engine, "TruckCameraTarget", &truck.node(), {0.f, 2.5f, -1.f}).node();
}

} // namespace scenes
