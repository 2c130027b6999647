/*
 * Turns calls from gameplay, buttons and toggles into changes of the time scale, the active scene,
 * the result texts and the stored preferences. AddCargo builds the count that GameOver later shows
 * and converts into money.
 */
#include "game/GameManager.h"

#include "platform/core/Engine.h"
#include "platform/levels/NumberFormat.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace game {

namespace {

// Switches the toggle on for a stored "true" (or no stored value), off for "false"; any other
// text leaves it as the scene set it. The toggle fires its event only when its state changes.
void restoreToggle(eng::StoredSettings& settings, std::string_view key, eng::Toggle& toggle) {
    // The defaults differ on purpose of the test: a missing key already matches "true" here, so
    // the second lookup decides only for stored texts.
    if (settings.getString(key, "true") == "true") {
        toggle.setIsOn(true);
    } else if (settings.getString(key, "false") == "false") {
        toggle.setIsOn(false);
    }
}

} // namespace

void GameManager::onCreate() {
    Instance = this;

    // The listeners capture a checked reference, so an event arriving after the manager is gone is
    // ignored.
    const eng::Ref<GameManager> self(this);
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

    // Restored after binding, so a change made here also runs the handlers.
    restoreToggle(settings(), "chkSounds", *chkSoundT);
    restoreToggle(settings(), "chkMusic", *chkMusicT);
    time().setTimeScale(1.f);
}

void GameManager::AddCargo() {
    CollectedCargo += 1;
    eng::assignInteger(cargo->text, CollectedCargo);
}

void GameManager::GameWin() {
    time().setTimeScale(0.f);
}

void GameManager::GameOver() {
    eng::assignInteger(txtCollected->text, CollectedCargo);
    // Widened before multiplying so that a large product cannot overflow int; 3 items at 10 each
    // give 30.
    eng::assignInteger(txtMoney->text, static_cast<long long>(CollectedCargo) * moneyForOneCargo);
    panelGameOver->setActive(true);
    time().setTimeScale(0.f);
}

void GameManager::Pause() {
    time().setTimeScale(0.f);
}

void GameManager::Unpause() {
    time().setTimeScale(1.f);
}

void GameManager::Restart() {
    time().setTimeScale(1.f);
    engine().scenes().load(engine().scenes().activeIndex());
}

void GameManager::BackToMenu() {
    // The scale outlasts a scene load, so a paused level would otherwise leave the menu at 0.
    time().setTimeScale(1.f);
    engine().scenes().load(0);
}

void GameManager::QuitGame() {
    engine().application().quit();
}

void GameManager::ToggleSound(bool chkSound) {
    settings().setString("chkSounds", chkSound ? "true" : "false");
}

void GameManager::ToggleMusic(bool chkMusic) {
    settings().setString("chkMusic", chkMusic ? "true" : "false");
}

} // namespace game
