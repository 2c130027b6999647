/*
 * Finds the engine's level manager, or makes one on a new root object and fills its level list.
 */
#include "scenes/menu/GameLevels.h"

#include "platform/core/Engine.h"
#include "platform/levels/LevelManager.h"

#include <string>

namespace scenes {

eng::LevelManager& ensureLevelManager(eng::Engine& engine) {
    if (eng::LevelManager* live = eng::LevelManager::of(engine)) {
        return *live;
    }
    eng::GameObject& root = engine.createObject("LevelManager");
    auto& levels = root.addComponent<eng::LevelManager>();
    levels.levels = {
        {std::string(level_names::kLevelSelect), std::string(scene_names::kLevelSelect)},
        {std::string(level_names::kCrane1), std::string(scene_names::kCrane1)},
        {std::string(level_names::kCrane2), std::string(scene_names::kCrane2)},
    };
    // Without the flush, a second call before the engine next handles creations could miss this
    // manager and make another.
    engine.flushCreations(); // becomes the engine's manager and keeps itself across loads now
    return levels;
}

} // namespace scenes
