#pragma once

#include "scenes/truckcrane/TruckCraneLayout.h"

namespace eng {
class Engine;
}

namespace scenes {

// Delivery target of the free crane mode: far beyond the cargo in the yard, so the zones
// count without ever completing.
inline constexpr int kFreeModeTarget = 999;

// Zone and cargo placements of crane level 2: the level's own layout mirrored left to right
// (zones on the crane's left, cargo on its right).
TruckCraneLayout craneLevel2Layout();
// The free mode's: the level's own layout with the target out of reach.
TruckCraneLayout freeModeLayout();

// Scene "TruckCrane": the truck-crane level with its own layout, plus the result screen.
void buildCraneLevel1(eng::Engine& engine);
// Scene "TruckCrane2": the truck-crane level with craneLevel2Layout, plus the result screen.
void buildCraneLevel2(eng::Engine& engine);
// Scene "serbest": the truck-crane level with freeModeLayout and a menu button.
void buildFreeCraneMode(eng::Engine& engine);

} // namespace scenes
