/*
 * Connects a result screen to the engine's services: the trigger reveals the success object, and
 * the remaining methods load scenes, set quality, open pages or record progress. levelatla() and
 * Execute() share one path: they find the level manager, write to the current level's record if it
 * has a name, and then load the level selection.
 */
#include "game/win.h"

#include "platform/core/Engine.h"
#include "platform/levels/LevelManager.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"

#include <string>

namespace game {

namespace {

constexpr const char* kLevelSelect = "Level Select";

// The engine's level manager; logs and yields null when the scenes carry none.
eng::LevelManager* levelManager(const eng::Engine& engine) {
    eng::LevelManager* levels = eng::LevelManager::of(engine);
    if (levels == nullptr) {
        eng::logWarning("No level manager: level result not recorded");
    }
    return levels;
}

} // namespace

void win::onTriggerEnter(eng::Collider& other) {
    // The tag belongs to the object that enters, not to the one carrying this component.
    if (other.object().compareTag("win")) {
        levelbasarili->setActive(true);
    }
}

void win::home() {
    engine().scenes().load("Giris");
}

void win::ciks() {
    engine().application().quit();
}

void win::sayacsil() {
    settings().deleteKey("sayi");
}

void win::yuksek() {
    engine().quality().setLevel(3);
}

void win::orta() {
    engine().quality().setLevel(2);
}

void win::dusuk() {
    engine().quality().setLevel(0);
}

void win::tekrargame() {
    engine().scenes().load(engine().scenes().activeIndex());
}

void win::levelsec() {
    engine().scenes().load("Level Selects");
}

void win::rateus() {
    engine().application().openUrl(rateUsUrl);
}

void win::moreoyun() {
    engine().application().openUrl(moreGamesUrl);
}

void win::serbest() {
    engine().scenes().load("serbest");
}

void win::levelatla() {
    eng::LevelManager* levels = levelManager(engine());
    // Without a manager nothing is recorded and no level is loaded, so the current scene stays.
    if (levels == nullptr) {
        return;
    }
    const std::string& level = levels->currentLevelName();
    if (level.empty()) {
        eng::logWarning("The active scene plays no listed level: completion not recorded");
    } else {
        levels->setLevelCompleted(level);
    }
    // Recording comes first, while the finished level is still the current one. The selection is
    // loaded even when there was no name to record under.
    levels->loadLevel(kLevelSelect);
}

void win::Execute() {
    eng::LevelManager* levels = levelManager(engine());
    if (levels == nullptr) {
        return;
    }
    const std::string& level = levels->currentLevelName();
    if (level.empty()) {
        eng::logWarning("The active scene plays no listed level: stars not recorded");
    } else {
        // Numbering starts at 1: a starsCount of 2 sets "star_1" and "star_2", and 0 sets none.
        // Higher stars are left as they are, not cleared.
        for (int i = 1; i <= starsCount; ++i) {
            levels->setLevelBool(level, "star_" + std::to_string(i), true);
        }
        if (completeLevel) {
            levels->setLevelCompleted(level);
        }
    }
    levels->loadLevel(kLevelSelect);
}

} // namespace game
