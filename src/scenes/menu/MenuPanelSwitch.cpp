/*
 * Reads the menu animator's flag each frame and turns it into one visible panel out of two.
 */
#include "scenes/menu/MenuPanelSwitch.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Animator.h"

namespace scenes {

namespace {

// Skips a missing panel and one already in the wanted state, so setActive runs just on a change.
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
    const bool playShown = animator->getBool("Play");
    show(playPanel, playShown);
    show(mainPanel, !playShown);
}

} // namespace scenes
