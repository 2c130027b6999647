#pragma once

#include "platform/core/Ref.h"

namespace eng {
class Engine;
class StoredSettings;
class Toggle;
} // namespace eng

namespace game {
class MenuManager;
} // namespace game

namespace app {

// The running scene's own sound and music toggles and quality steps, where it has them: a
// level's GameManager or the main menu's MenuManager. The settings page works them, so the
// managers store the preferences their own way (their toggles' events) and the menu's quality
// name follows; a scene without them gets the stored preferences and the engine's quality
// stepping directly. Main thread only.
class SceneSettingControls {
  public:
    // Looks for the scene's manager; call when the page opens (a later scene needs a new look).
    void find(eng::Engine& engine);

    void setSound(eng::StoredSettings& stored, bool on);
    void setMusic(eng::StoredSettings& stored, bool on);
    void stepQuality(eng::Engine& engine, bool up);

  private:
    eng::Ref<eng::Toggle> sound_;
    eng::Ref<eng::Toggle> music_;
    eng::Ref<game::MenuManager> menu_;
};

} // namespace app
