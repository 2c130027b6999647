#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace eng {
class Animator;
class GameObject;
} // namespace eng

namespace scenes {

// Shows the menu panel that the menu animator's booleans select, in place of a panel
// animation: "Settings" shows the settings panel, otherwise "Play" the play panel, otherwise
// the main panel. Checked each frame; allocation free.
class MenuPanelSwitch : public eng::Component {
  public:
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::GameObject> mainPanel;
    eng::Ref<eng::GameObject> playPanel;
    eng::Ref<eng::GameObject> settingsPanel;

    void onFirstRun() override { onFrame(); }
    void onFrame() override;
};

} // namespace scenes
