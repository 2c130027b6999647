#pragma once

#include "scenes/truckcrane/TruckCraneLayout.h"

namespace eng {
class Engine;
}

namespace scenes {

// Build-list name of the truck-crane level.
inline constexpr const char* kTruckCraneScene = "TruckCrane";
// The on-screen button that asks for the program's pause menu.
inline constexpr const char* kPauseButton = "PauseButton";

// Builds the truck-crane level into the engine: ground, the truck with its trailer (and a
// hidden second trailer), the crane vehicle with its crane, hook and outriggers, the cargo
// and delivery zones of `layout`, the crane panel, speed gauge, icons and on-screen buttons,
// the orbit and cabin cameras, lights and sounds, the engine switch and one key record with
// the default keyboard layout. Objects are named so that scripts and tests can find them
// (for example "CraneTruck", "Hook", "StartCraneButton", each crate and zone by its layout
// name).
void buildTruckCraneLevel(eng::Engine& engine, const TruckCraneLayout& layout);

} // namespace scenes
