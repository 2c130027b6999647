#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>

namespace eng {
class Animator;
class Text;
class Toggle;
} // namespace eng

namespace game {

// The main menu's controller (scene build index 0). Its operations are bound to the menu's
// buttons and toggles: panel flags on the animator ("Play", "Settings"), the game mode stored
// as "GameMode" before the gameplay scene (build index 1) loads, graphics quality steps with
// the level's name shown, and the same sound and music preferences as GameManager.
class MenuManager : public eng::Component {
  public:
    eng::Ref<eng::Animator> MenuPanel; // booleans "Play" and "Settings" select the shown panel
    eng::Ref<eng::Text> txtGraphics; // the current quality level's name
    eng::Ref<eng::Toggle> chkSoundT; // sound preference
    eng::Ref<eng::Toggle> chkMusicT; // music preference

    // Binds and restores the toggles as GameManager does, then shows the quality name.
    void onFirstRun() override;

    void PlayGame_btn();
    void Settings_btn();
    void Back_btn(const std::string& back); // "Play" or "Settings"
    void SwitchToSelection(const std::string& GameMode); // "TimeMode" selects timed mode
    void ChangeGraphics(const std::string& GraphicsSet); // "up", "down", anything else: none
    // The configured name of quality level qualityNo; empty when there is no such level.
    std::string GetQualityName(int qualityNo);
    void ToggleSound(bool chkSound);
    void ToggleMusic(bool chkMusic);
};

} // namespace game
