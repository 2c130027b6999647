/*
 * Carries the state that the level's builders pass along: they take the same LevelParts by
 * reference, read the pointers stored by earlier builders and store their own. The trailer
 * builder, for example, reads the truck, its coupling and the coupling icon, then leaves the
 * Trailer component for later steps. The raw pointers own nothing; only looks and sounds share
 * ownership of what they hold.
 */
#pragma once

#include "scenes/truckcrane/LevelLooks.h"
#include "scenes/truckcrane/LevelSounds.h"
#include "scenes/truckcrane/TruckCraneLayout.h"

#include <vector>

namespace eng {
// Declarations are enough because the struct holds these types only through pointers and
// references, so a builder includes just the headers of the types it works with.
class AudioSource;
class Camera;
class Engine;
class GameObject;
class Image;
class Light;
class Node;
class RigidBody;
class Text;
} // namespace eng

namespace game {
class CamCabine;
class CameraOrbitCar;
class CarControllerCrane;
class CarControllerTruck;
class CraneController;
class InfoPanelCrane;
class KeyController;
class ONOFFTruckCrane;
class Props;
class Trailer;
} // namespace game

namespace scenes {

// What the level's builders have made so far, so that later builders can wire references to
// it. Filled in build order (see buildTruckCraneLevel); the pointers are valid while the
// level is being built.
struct LevelParts {
    LevelParts(eng::Engine& engine, const TruckCraneLayout& layout)
        : engine(engine), layout(layout) {}

    // Both are references, so the engine and the layout must outlive the LevelParts.
    eng::Engine& engine;
    const TruckCraneLayout& layout;
    // Made together with the struct, so the materials and clips are ready for the first builder.
    LevelLooks looks = makeLevelLooks();
    LevelSounds sounds = makeLevelSounds();

    // buildHud dereferences it to bind the camera key, so it must be set by then.
    game::KeyController* keys = nullptr;
    game::ONOFFTruckCrane* engineSwitch = nullptr;

    // Canvas.
    game::InfoPanelCrane* panel = nullptr;
    eng::Image* headlightsIcon = nullptr;
    eng::Image* indicatorIcon = nullptr;
    eng::Image* hookIcon = nullptr;
    eng::Image* couplingIcon = nullptr;
    eng::Image* trailer2Picture = nullptr;
    eng::Image* iconFrame = nullptr;
    eng::GameObject* drivingControls = nullptr; // hidden when a zone completes the level
    eng::GameObject* craneControls = nullptr;
    eng::GameObject* cargoButtons = nullptr;
    eng::GameObject* levelComplete = nullptr;
    eng::GameObject* missionComplete = nullptr;

    // Cameras.
    eng::Camera* orbitCamera = nullptr;
    game::CameraOrbitCar* orbit = nullptr;
    eng::Camera* cabinCamera = nullptr;
    game::CamCabine* cabinOrbit = nullptr;

    // Truck and trailers.
    eng::GameObject* truck = nullptr;
    eng::RigidBody* truckBody = nullptr;
    game::CarControllerTruck* truckController = nullptr;
    eng::AudioSource* truckEngine = nullptr;
    eng::Node* truckCameraTarget = nullptr;
    eng::GameObject* truckCoupling = nullptr;
    eng::GameObject* frontBumper = nullptr; // com1
    eng::GameObject* rearGuardLeft = nullptr; // dop1
    eng::GameObject* rearGuardRight = nullptr; // dop2
    eng::GameObject* trailer2 = nullptr;
    std::vector<eng::Light*> truckHeadlights;
    std::vector<eng::Light*> truckIndicators;
    game::Trailer* trailer = nullptr;

    // Crane vehicle and crane.
    eng::GameObject* craneVehicle = nullptr;
    eng::RigidBody* craneBody = nullptr;
    game::CarControllerCrane* craneDrive = nullptr;
    eng::AudioSource* craneEngine = nullptr;
    eng::Node* craneCameraTarget = nullptr;
    std::vector<eng::Light*> craneHeadlights;
    std::vector<eng::Light*> craneIndicators;
    game::CraneController* crane = nullptr;
    eng::GameObject* cabin = nullptr;
    // buildHud needs crane, boomHead and hook set: it reads the boom pivot from the crane, and its
    // hook cameras and the inset's watch list dereference the other two.
    eng::GameObject* boomHead = nullptr;
    eng::GameObject* hook = nullptr;
    eng::RigidBody* hookBody = nullptr;
    eng::Node* hookSlingPoint = nullptr;

    // The HUD's readout adds one entry per crate, in this order.
    std::vector<game::Props*> cargo;

    // What the HUD shows or hides by mode (see CraneHudMode), and its texts.
    struct Hud {
        // buildModeSwitch, the last step of buildHud, copies these pointers; one set after that
        // doesn't reach the mode switch.
        eng::GameObject* truckEngineButton = nullptr;
        eng::GameObject* craneEngineButton = nullptr;
        eng::GameObject* drivingRow = nullptr;
        eng::GameObject* craneModeButton = nullptr;
        eng::GameObject* secondTrailerButton = nullptr;
        eng::GameObject* cranePad = nullptr;
        eng::GameObject* hookReleaseButton = nullptr;
        eng::GameObject* hookStowButton = nullptr;
        eng::GameObject* speedGauge = nullptr;
        eng::GameObject* readout = nullptr;
        eng::GameObject* keysLockedHint = nullptr;
        eng::GameObject* resetButton = nullptr;
        eng::GameObject* hookView = nullptr;
        eng::GameObject* hookViewButton = nullptr;
        eng::GameObject* hookInset = nullptr;
        eng::GameObject* hookInsetButton = nullptr;
        eng::Text* readoutText = nullptr;
        eng::Text* hint = nullptr;
    } hud;
};

} // namespace scenes
