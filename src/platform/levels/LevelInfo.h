#pragma once

#include <string>

namespace eng {

// One entry of the level list: the name the game uses for the level and the scene (by its
// name in the build list) that plays it. Several levels may share a scene.
struct LevelInfo {
    std::string name;
    std::string sceneName;
};

} // namespace eng
