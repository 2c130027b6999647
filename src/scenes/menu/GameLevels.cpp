#include "scenes/menu/GameLevels.h"

#include "platform/core/Engine.h"
#include "platform/levels/LevelManager.h"

#include <string>

namespace scenes {

eng::LevelManager& ensureLevelManager(eng::Engine& engine) {
    if (eng::LevelManager* live = eng::LevelManager::Instance.get()) {
        if (&live->engine() == &engine) {
            return *live;
        }
        eng::LevelManager::Instance = nullptr; // another engine's manager does not serve this one
    }
    eng::GameObject& root = engine.createObject("LevelManager");
    auto& levels = root.addComponent<eng::LevelManager>();
    levels.levels = {
        {std::string(level_names::kLevelSelect), std::string(scene_names::kLevelSelect)},
        {std::string(level_names::kCrane1), std::string(scene_names::kCrane1)},
        {std::string(level_names::kCrane2), std::string(scene_names::kCrane2)},
    };
    engine.flushCreations(); // claims Instance and keeps itself across loads now
    return levels;
}

} // namespace scenes
