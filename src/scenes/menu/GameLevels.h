#pragma once

#include <string_view>

namespace eng {
class Engine;
class LevelManager;
} // namespace eng

namespace scenes {

// Names of the build list's scenes and of the level manager's levels.
namespace scene_names {
inline constexpr std::string_view kMenu = "Giris";
inline constexpr std::string_view kForklift = "Forklift";
inline constexpr std::string_view kLevelSelect = "Level Selects";
inline constexpr std::string_view kCrane1 = "TruckCrane";
inline constexpr std::string_view kCrane2 = "TruckCrane2";
inline constexpr std::string_view kFreeMode = "serbest";
} // namespace scene_names

namespace level_names {
inline constexpr std::string_view kLevelSelect = "Level Select";
inline constexpr std::string_view kCrane1 = "Crane 1";
inline constexpr std::string_view kCrane2 = "Crane 2";
} // namespace level_names

// Stars a crane level awards on its result screen, and the level select shows.
inline constexpr int kCraneLevelStars = 3;

// The level manager of this engine: made on a root object (kept across loads) by the first
// scene that asks, with the level list "Level Select" -> "Level Selects", "Crane 1" ->
// "TruckCrane", "Crane 2" -> "TruckCrane2". Every scene builder calls it, so whichever scene
// runs first creates it and later scenes reuse it.
eng::LevelManager& ensureLevelManager(eng::Engine& engine);

} // namespace scenes
