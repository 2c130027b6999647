#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>

namespace eng {
class GameObject;
class Text;
class Toggle;
} // namespace eng

namespace game {

// The gameplay scene's manager: counts delivered cargo, shows the results panel when a timed
// level is lost, pauses (time scale 0) and resumes (1), restarts the level, returns to the
// menu (build index 0), quits, and keeps the sound and music preferences in the stored texts
// "chkSounds" and "chkMusic" ("true" or "false"; absent reads as "true"). Its operations are
// called by other components and by the scene's buttons.
class GameManager : public eng::Component {
  public:
    // The latest created manager; null once it is destroyed.
    static inline eng::Ref<GameManager> Instance;

    eng::Ref<eng::GameObject> panelGameOver; // results panel, shown by GameOver
    eng::Ref<eng::Text> txtCollected; // results panel: items delivered
    eng::Ref<eng::Text> txtMoney; // results panel: money earned
    eng::Ref<eng::Text> cargo; // in-game count of delivered items
    int moneyForOneCargo = 10; // money per delivered item

  private:
    int CollectedCargo = 0; // items delivered in this level

  public:
    eng::Ref<eng::Toggle> chkSoundT; // the sound toggle of the gameplay scene
    eng::Ref<eng::Toggle> chkMusicT; // the music toggle

    // Claims Instance, binds the toggles to ToggleSound / ToggleMusic, restores them from the
    // stored preferences (firing their events when that changes them), then time scale 1.
    void onCreate() override;

    void AddCargo();
    void GameWin();
    // May be called every frame once the clock expired: rewrites the same texts, allocation free.
    void GameOver();
    void Pause();
    void Unpause();
    void Restart();
    void BackToMenu();
    void QuitGame();
    void ToggleSound(bool chkSound);
    void ToggleMusic(bool chkMusic);

  private:
    friend struct GameManagerTestAccess;
};

} // namespace game
