#pragma once

namespace eng {
class SceneManager;
}

namespace scenes {

// Adds every scene of the game to the build list, in build-index order.
void registerScenes(eng::SceneManager& scenes);

} // namespace scenes
