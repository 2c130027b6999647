/*
 * Keeps one manager registered per engine, maps level names to scenes and passes per-level results
 * on to the profile. loadLevel records the chosen name and requests its scene; currentLevelName
 * later compares that name with the active scene to tell which level is being played.
 */
#include "platform/levels/LevelManager.h"

#include "platform/core/Engine.h"
#include "platform/log/Log.h"

namespace eng {

namespace {
// Gives currentLevelName an empty string that outlives the call, as it returns by reference.
const std::string kNoLevel;
}

LevelManager* LevelManager::of(const Engine& engine) {
    const auto* live = engine.services().find<Ref<LevelManager>>();
    return live != nullptr ? live->get() : nullptr;
}

void LevelManager::onCreate() {
    Ref<LevelManager>& live = engine().services().get<Ref<LevelManager>>();
    // A second manager returns before the slot is written, so the first one stays registered.
    if (live && live.get() != this) {
        engine().destroy(this);
        return;
    }
    live = this;
    engine().keepAcrossLoads(object());
}

// With duplicate names the first entry wins. The pointer refers into levels and dangles once the
// list reallocates.
const LevelInfo* LevelManager::findLevel(std::string_view name) const {
    for (const LevelInfo& level : levels) {
        if (level.name == name) {
            return &level;
        }
    }
    return nullptr;
}

const std::string& LevelManager::currentLevelName() const {
    const std::string& activeScene = engine().scenes().activeName();
    if (activeScene.empty()) {
        return kNoLevel;
    }
    // Settles which level is meant when several share a scene: if A and B both play S, loading B
    // gives B here, while the loop below would give A.
    if (const LevelInfo* loaded = findLevel(loaded_); loaded && loaded->sceneName == activeScene) {
        return loaded->name;
    }
    for (const LevelInfo& level : levels) {
        if (level.sceneName == activeScene) {
            return level.name;
        }
    }
    return kNoLevel;
}

bool LevelManager::loadLevel(std::string_view name) {
    const LevelInfo* level = findLevel(name);
    if (level == nullptr) {
        logWarning("Level '" + std::string(name) + "' is not in the level list; load ignored");
        return false;
    }
    SceneManager& scenes = engine().scenes();
    if (scenes.indexOf(level->sceneName) < 0) {
        logWarning("Level '" + level->name + "' plays scene '" + level->sceneName +
                   "', which is not in the build list; load ignored");
        return false;
    }
    // Set only after both checks have passed, so a refused load leaves the current level as it
    // was.
    loaded_ = level->name;
    scenes.load(level->sceneName);
    return true;
}

bool LevelManager::isLevelCompleted(std::string_view level) const {
    return profile().isCompleted(level);
}

void LevelManager::setLevelCompleted(std::string_view level, bool completed) {
    profile().setCompleted(level, completed);
}

bool LevelManager::getLevelBool(std::string_view level, std::string_view property,
                                bool fallback) const {
    return profile().getBool(level, property, fallback);
}

void LevelManager::setLevelBool(std::string_view level, std::string_view property, bool value) {
    profile().setBool(level, property, value);
}

} // namespace eng
