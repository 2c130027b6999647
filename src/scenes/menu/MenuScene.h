#pragma once

namespace eng {
class Engine;
}

namespace scenes {

// Button names of the main menu, for scripted play and tests.
namespace menu_buttons {
inline constexpr const char* kPlay = "PlayButton"; // shows the forklift modes
inline constexpr const char* kCraneLevels = "CraneLevelsButton"; // scene "Level Selects"
inline constexpr const char* kFreeMode = "FreeModeButton"; // scene "serbest"
inline constexpr const char* kMachines = "MachinesButton"; // scene "Backhoe"
inline constexpr const char* kSettings = "SettingsButton";
inline constexpr const char* kQuit = "QuitButton";
inline constexpr const char* kUntimed = "UntimedButton"; // forklift, mode "FreeMode"
inline constexpr const char* kTimed = "TimedButton"; // forklift, mode "TimeMode"
inline constexpr const char* kPlayBack = "PlayBackButton";
inline constexpr const char* kQualityDown = "QualityDownButton";
inline constexpr const char* kQualityUp = "QualityUpButton";
inline constexpr const char* kSettingsBack = "SettingsBackButton";
} // namespace menu_buttons

// The untimed forklift mode name the menu stores (any name but "TimeMode" plays untimed).
inline constexpr const char* kUntimedMode = "FreeMode";

// Scene "Giris" (build index 0): the main menu. A MenuManager drives three panels through its
// animator (main, forklift modes, settings); the settings panel steps the graphics quality
// with the level's name shown and holds the sound and music toggles.
void buildMenuScene(eng::Engine& engine);

} // namespace scenes
