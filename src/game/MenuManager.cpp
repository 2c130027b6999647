/*
 * Connects the menu's controls to animator flags, stored settings and the quality level. The
 * toggles are bound first and restored second, so a restored change passes through the same
 * handlers as a click.
 */
#include "game/MenuManager.h"

#include "platform/core/Engine.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace game {

namespace {

// As GameManager: "true" or no stored value switches on, "false" off, anything else neither.
void restoreToggle(eng::StoredSettings& settings, std::string_view key, eng::Toggle& toggle) {
    if (settings.getString(key, "true") == "true") {
        toggle.setIsOn(true);
    } else if (settings.getString(key, "false") == "false") {
        toggle.setIsOn(false);
    }
}

} // namespace

void MenuManager::onFirstRun() {
    // The listeners test this reference before use, so they do nothing once the menu is gone.
    const eng::Ref<MenuManager> self(this);
    chkSoundT->onValueChanged.addListener([self](bool on) {
        if (self) {
            self->ToggleSound(on);
        }
    });
    chkMusicT->onValueChanged.addListener([self](bool on) {
        if (self) {
            self->ToggleMusic(on);
        }
    });

    restoreToggle(settings(), "chkSounds", *chkSoundT);
    restoreToggle(settings(), "chkMusic", *chkMusicT);
    txtGraphics->text = GetQualityName(engine().quality().level());
}

void MenuManager::PlayGame_btn() {
    MenuPanel->setBool("Play", true);
}

void MenuManager::Settings_btn() {
    MenuPanel->setBool("Settings", true);
}

void MenuManager::Back_btn(const std::string& back) {
    // The caller names the flag to clear, so one handler closes either panel.
    MenuPanel->setBool(back, false);
}

void MenuManager::SwitchToSelection(const std::string& GameMode) {
    // Stored before the load because objects of the gameplay scene, such as TimerScript, read the
    // mode when they are created.
    settings().setString("GameMode", GameMode);
    engine().scenes().load(1);
}

void MenuManager::ChangeGraphics(const std::string& GraphicsSet) {
    eng::QualitySettings& quality = engine().quality();
    if (GraphicsSet == "up") {
        quality.increaseLevel();
    } else if (GraphicsSet == "down") {
        quality.decreaseLevel();
    }
    // Read back after the step, so the label shows the level in force even if the text matched
    // neither direction.
    txtGraphics->text = GetQualityName(quality.level());
}

std::string MenuManager::GetQualityName(int qualityNo) {
    const std::vector<std::string>& names = engine().quality().names();
    // With three names the valid levels are 0 to 2; -1 or 3 gives an empty name instead of an
    // out-of-range access.
    if (qualityNo < 0 || qualityNo >= static_cast<int>(names.size())) {
        return {};
    }
    return names[static_cast<std::size_t>(qualityNo)];
}

void MenuManager::ToggleSound(bool chkSound) {
    settings().setString("chkSounds", chkSound ? "true" : "false");
}

void MenuManager::ToggleMusic(bool chkMusic) {
    settings().setString("chkMusic", chkMusic ? "true" : "false");
}

} // namespace game
