#pragma once

namespace eng {
class Engine;
}

namespace scenes {

// Starting clock of the timed mode, seconds.
inline constexpr float kForkliftTimerStart = 60.f;

// Scene "Forklift" (build index 1): the forklift delivery level. A touch-driven forklift
// (on-screen wheel and pedals; the keyboard arrows drive too) with a fork lever (Page Up /
// Page Down); cargo placed at random corners of the yard, carried to the finish marker and
// counted; in the "TimeMode" game mode a clock that runs while cargo is carried.
void buildForkliftScene(eng::Engine& engine);

} // namespace scenes
