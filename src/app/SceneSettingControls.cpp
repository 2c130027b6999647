/*
 * Ties the settings page to the manager the running scene has and passes sound, music and quality
 * changes on to it. find must run first, as the other methods act only through the references it
 * leaves; where those are null, they go straight to the stored preferences or the engine's quality
 * level.
 */
#include "app/SceneSettingControls.h"

#include "app/PlayerSettings.h"
#include "game/GameManager.h"
#include "game/MenuManager.h"
#include "platform/core/Engine.h"
#include "platform/ui/Toggle.h"

namespace app {

void SceneSettingControls::find(eng::Engine& engine) {
    menu_ = engine.findObjectOfType<game::MenuManager>();
    // A level's toggles win over a menu's, but menu_ is kept either way, so stepQuality goes
    // through a menu whenever one exists.
    if (const game::GameManager* level = game::GameManager::Instance.get()) {
        sound_ = level->chkSoundT;
        music_ = level->chkMusicT;
    } else if (const game::MenuManager* menu = menu_.get()) {
        sound_ = menu->chkSoundT;
        music_ = menu->chkMusicT;
    } else {
        // Without this reset, a repeated look would keep the earlier look's toggles.
        sound_ = nullptr;
        music_ = nullptr;
    }
}

// The toggle fires only when it changes, so the stored text is also written here: the same
// value the manager stores.
void SceneSettingControls::setSound(eng::StoredSettings& stored, bool on) {
    if (eng::Toggle* toggle = sound_.get()) {
        toggle->setIsOn(on);
    }
    PlayerSettings::setSoundOn(stored, on);
}

void SceneSettingControls::setMusic(eng::StoredSettings& stored, bool on) {
    if (eng::Toggle* toggle = music_.get()) {
        toggle->setIsOn(on);
    }
    PlayerSettings::setMusicOn(stored, on);
}

void SceneSettingControls::stepQuality(eng::Engine& engine, bool up) {
    if (game::MenuManager* menu = menu_.get()) {
        menu->ChangeGraphics(up ? "up" : "down");
    } else if (up) {
        engine.quality().increaseLevel();
    } else {
        engine.quality().decreaseLevel();
    }
}

} // namespace app
