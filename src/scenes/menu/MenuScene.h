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
inline constexpr const char* kSettings = "SettingsButton"; // the program's settings page
inline constexpr const char* kQuit = "QuitButton";
inline constexpr const char* kUntimed = "UntimedButton"; // forklift, mode "FreeMode"
inline constexpr const char* kTimed = "TimedButton"; // forklift, mode "TimeMode"
inline constexpr const char* kPlayBack = "PlayBackButton";
} // namespace menu_buttons

// The untimed forklift mode name the menu stores (any name but "TimeMode" plays untimed).
inline constexpr const char* kUntimedMode = "FreeMode";

// Scene "Giris" (build index 0): the main menu. A MenuManager drives two panels through its
// animator (main, forklift modes); the main panel shows the graphics quality's name, and its
// Settings button asks for the program's settings page, which works the manager's sound and
// music toggles and its quality steps.
void buildMenuScene(eng::Engine& engine);

} // namespace scenes
