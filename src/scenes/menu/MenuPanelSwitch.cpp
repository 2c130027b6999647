#include "scenes/menu/MenuPanelSwitch.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Animator.h"

namespace scenes {

namespace {

void show(const eng::Ref<eng::GameObject>& panel, bool shown) {
    if (eng::GameObject* object = panel.get(); object != nullptr && object->activeSelf() != shown) {
        object->setActive(shown);
    }
}

} // namespace

void MenuPanelSwitch::onFrame() {
    if (!animator) {
        return;
    }
    const bool settingsShown = animator->getBool("Settings");
    const bool playShown = !settingsShown && animator->getBool("Play");
    show(settingsPanel, settingsShown);
    show(playPanel, playShown);
    show(mainPanel, !settingsShown && !playShown);
}

} // namespace scenes
