#pragma once

namespace eng {
class Engine;
}

namespace scenes {

// Starting clock of the timed mode, seconds.
inline constexpr float kForkliftTimerStart = 60.f;
// Seconds a watched rewarded ad adds to the timed mode's clock, and the button offering it.
inline constexpr float kForkliftRewardSeconds = 30.f;
inline constexpr const char* kForkliftRewardButton = "RewardTimeButton";

// Scene "Forklift" (build index 1): the forklift delivery level. A touch-driven forklift
// (on-screen wheel and pedals; the keyboard arrows drive too) with a fork lever (Page Up /
// Page Down); cargo placed at random corners of the yard, carried to the finish marker and
// counted; in the "TimeMode" game mode a clock that runs while cargo is carried, and a button
// (T) that offers a rewarded ad for more time while one is ready.
void buildForkliftScene(eng::Engine& engine);

} // namespace scenes
