#pragma once

#include "platform/math/Types.h"

#include <string>
#include <string_view>

namespace eng {
class Engine;
}

namespace scenes {

// Widget names of the level select, for scripted play and tests. Per level (its name in the
// level manager, e.g. "Crane 1"): the button "Level/<name>", the status text
// "Level/<name>/Status" ("Completed" or "Not completed yet") and the star images
// "Level/<name>/Star<i>" (i from 1), gold when the profile holds "star_<i>", grey otherwise.
namespace level_select {
inline constexpr const char* kBackButton = "BackButton";
std::string buttonName(std::string_view level);
std::string statusName(std::string_view level);
std::string starName(std::string_view level, int star);
inline constexpr const char* kCompletedText = "Completed";
inline constexpr eng::Vec4 kEarnedStar{1.f, 0.8f, 0.15f, 1.f};
inline constexpr eng::Vec4 kOpenStar{0.35f, 0.35f, 0.38f, 1.f};
inline constexpr const char* kOpenText = "Not completed yet";
} // namespace level_select

// Scene "Level Selects": one button per crane level (loaded through the level manager), each
// level's completion and stars as the player profile holds them when the scene loads, and a
// back button to "Giris".
void buildLevelSelectScene(eng::Engine& engine);

} // namespace scenes
