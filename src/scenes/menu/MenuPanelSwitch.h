#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace eng {
class Animator;
class GameObject;
} // namespace eng

namespace scenes {

// Shows the menu panel that the menu animator's boolean "Play" selects, in place of a panel
// animation: the play panel while it is set, otherwise the main panel. ("Settings" selects no
// panel: the settings are the program's page.) Checked each frame; allocation free.
class MenuPanelSwitch : public eng::Component {
  public:
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::GameObject> mainPanel;
    eng::Ref<eng::GameObject> playPanel;

    void onFirstRun() override { onFrame(); }
    void onFrame() override;
};

} // namespace scenes
