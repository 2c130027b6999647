#pragma once

#include "platform/core/Engine.h"
#include "platform/core/Prefab.h"

#include <vector>

namespace eng {
class Renderer;
class Slider;
class Text;
class Toggle;
} // namespace eng

namespace game {
class AccelBtn;
class Brake_btn;
class ForkController;
class GameManager;
class NewCarController;
class SteeringWheel;
} // namespace game

namespace scenes::forklift {

// Object names the forklift scene's players and tests look for.
inline constexpr const char* kTruck = "Forklift";
inline constexpr const char* kForkPlatform = "ForkPlatform"; // also its tag
inline constexpr const char* kMarker = "FinishMarker"; // tagged "Finish"
inline constexpr const char* kWheelImage = "SteeringWheelImage";
inline constexpr const char* kGasPedal = "GasPedal";
inline constexpr const char* kBrakePedal = "BrakePedal";
inline constexpr const char* kForkLever = "ForkLever";
inline constexpr const char* kCargoCount = "CargoCount";
inline constexpr const char* kClock = "Clock";
inline constexpr const char* kClockText = "ClockText";
inline constexpr const char* kResultsPanel = "ResultsPanel";
inline constexpr const char* kCollectedText = "CollectedText";
inline constexpr const char* kMoneyText = "MoneyText";
inline constexpr const char* kResultsRestartButton = "ResultsRestartButton";
inline constexpr const char* kResultsMenuButton = "ResultsMenuButton";
inline constexpr const char* kPauseButton = "PauseButton";

// Cargo geometry (metres, local to the cargo's root, whose origin is on the ground): the crate
// rests on two runners along its local Z, leaving a gap under it for the fork platform.
inline constexpr float kCrateBottom = 0.22f;
inline constexpr float kRunnerInnerEdge = 0.57f; // |x| of the runners' inner faces

// The forklift: a touch-driven car (NewCarController, on-screen SteeringWheel, a
// TouchDriveAssist) with the fork on a two-stage mast at its front (+Z) and the guide arrow
// above the cab. The fork platform is a collider of the truck's body, moved with the fork.
struct ForkliftRig {
    eng::GameObject* truck = nullptr;
    game::NewCarController* car = nullptr;
    game::SteeringWheel* wheel = nullptr;
    game::ForkController* fork = nullptr;
    eng::GameObject* arrow = nullptr;
};
ForkliftRig buildForklift(eng::Engine& engine, eng::Vec3 position, float headingDegrees);

// The cargo template: root tagged "Cargo" with the crate's collider and a dynamic body, two
// runners and the pick-up trigger (StartTimerDown) in the gap under the crate.
eng::Prefab cargoPrefab();

// The finish marker, tagged "Finish": a square of border strips (targetChangeColor with its
// own trigger, colouring the strips) and the child "FinishTrigger" with cargoFinish.
eng::GameObject& buildFinishMarker(eng::Engine& engine);

// Ground, light, the moving lift platform at the yard's east edge, and the spawn points at the
// corners of a square around the yard's centre, each facing the centre (cargo and marker
// places).
void buildYard(eng::Engine& engine, std::vector<eng::Node*>& spawnPoints);

// The on-screen controls and displays, bound to the level's manager and the forklift.
struct ForkliftHud {
    eng::Text* cargoCount = nullptr;
    eng::GameObject* clock = nullptr;
    eng::Text* clockText = nullptr;
    eng::GameObject* resultsPanel = nullptr;
    eng::Text* collected = nullptr;
    eng::Text* money = nullptr;
    eng::Toggle* sound = nullptr; // the manager's switches, worked by the settings page
    eng::Toggle* music = nullptr;
    eng::Slider* forkLever = nullptr;
    game::AccelBtn* gas = nullptr;
    game::Brake_btn* brake = nullptr;
    eng::GameObject* wheelImage = nullptr;
};
ForkliftHud buildHud(eng::Engine& engine, game::GameManager& manager);

} // namespace scenes::forklift
