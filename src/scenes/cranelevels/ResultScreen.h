#pragma once

#include "scenes/truckcrane/TruckCraneLayout.h"

namespace eng {
class Engine;
}

namespace scenes {

// Widget names of a crane level's result screen, for scripted play and tests.
namespace result_screen {
inline constexpr const char* kScreen = "ResultScreen"; // the win component and its trigger
inline constexpr const char* kSuccessPanel = "LevelSuccess"; // levelbasarili
inline constexpr const char* kClaimButton = "ClaimStarsButton"; // Execute
inline constexpr const char* kHomeButton = "ResultHomeButton"; // home
inline constexpr const char* kReplayButton = "ResultReplayButton"; // tekrargame
inline constexpr const char* kLevelSelectButton = "ResultLevelSelectButton"; // levelsec
inline constexpr const char* kWinToken = "WinToken"; // tagged "win", under each finish object
} // namespace result_screen

// Adds the result screen to a truck-crane level built from `layout`: a `win` component with its
// trigger volume at the canvas point where the level-complete panels show, and under each
// finish object that the layout's zones show at completion a "win"-tagged token (collider and
// kinematic body) inside that volume. Showing a finish object brings its token into the
// trigger, and `win` shows the level-successful panel: the stars, a button that records them
// with the completion and returns to level select, and buttons home, replay and level select.
void addResultScreen(eng::Engine& engine, const TruckCraneLayout& layout);

} // namespace scenes
