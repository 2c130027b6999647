/*
 * Builds the update manager and two popups from one routine, which takes a layout for each screen
 * orientation. Each popup is a group with a full-canvas shade, a panel, the message and three
 * buttons, and is left inactive. UPDATE calls the manager, while the other two buttons only hide
 * their own popup. The manager is created first because the buttons bind to it, and it receives
 * the popup objects once both are built.
 */
#include "scenes/menu/UpdateKit.h"

#include "platform/core/Engine.h"
#include "platform/locale/Words.h"
#include "platform/ui/Button.h"
#include "remote/UpdateManager.h"
#include "scenes/menu/CanvasKit.h"

#include <string>

namespace scenes {

namespace {

using eng::Vec2;
using eng::Vec4;
using eng::WordIDs;

struct PopupLayout {
    const char* name;
    const char* suffix;
    Vec2 panelSize;
    Vec2 buttonStart; // the UPDATE button's centre
    Vec2 buttonStep; // from one button to the next
};

// What the manager needs to reach afterwards: the whole popup, and the two controls that dismiss
// it.
struct Popup {
    eng::GameObject* root;
    eng::GameObject* later;
    eng::GameObject* close;
};

Popup popup(eng::Engine& engine, game::UpdateManager& manager, const PopupLayout& layout) {
    eng::GameObject& root = canvas::group(engine, layout.name);
    eng::Node* at = &root.node();
    const std::string name = layout.name;
    const std::string suffix = layout.suffix;
    const Vec2 centre(canvas::kWidth * 0.5f, canvas::kHeight * 0.5f);
    canvas::image(engine, name + "/Shade", at, centre, Vec2(canvas::kWidth, canvas::kHeight),
                  Vec4(0.f, 0.f, 0.f, 0.6f));
    canvas::image(engine, name + "/Panel", at, centre, layout.panelSize,
                  Vec4(0.16f, 0.2f, 0.28f, 1.f));
    canvas::text(
        engine, name + "/Text", at, centre + Vec2(0.f, layout.panelSize.y * 0.25f),
        Vec2(layout.panelSize.x - 60.f, 120.f),
        eng::word(engine,
                  WordIDs::NewUpdateAvailableYoucanhaveinnovationsbyupdatingthegameimmediately),
        26);
    const Vec2 buttonSize(220.f, 60.f);
    canvas::button(engine, update_controls::kUpdate + suffix, at, layout.buttonStart, buttonSize,
                   eng::word(engine, WordIDs::UPDATE),
                   call(manager, &game::UpdateManager::OpenLink), Vec4(0.2f, 0.5f, 0.3f, 1.f));
    // Holds a reference instead of a bare pointer, so a click after the popup is destroyed does
    // nothing. LATER and the close control share this action, and neither tells the manager.
    const auto hide = [ref = eng::Ref<eng::GameObject>(&root)] {
        if (eng::GameObject* live = ref.get()) {
            live->setActive(false);
        }
    };
    eng::Button& later = canvas::button(
        engine, update_controls::kLater + suffix, at, layout.buttonStart + layout.buttonStep,
        buttonSize, eng::word(engine, WordIDs::LATER), hide, Vec4(0.4f, 0.4f, 0.45f, 1.f));
    // Half the panel size leads to its top-right corner; 35 back from there leaves the 50-wide
    // button a margin of 10 on both edges.
    const Vec2 corner = centre + layout.panelSize * 0.5f - Vec2(35.f, 35.f);
    eng::Button& close = canvas::button(engine, update_controls::kClose + suffix, at, corner,
                                        Vec2(50.f, 50.f), "X", hide, Vec4(0.5f, 0.25f, 0.2f, 1.f));
    // Switched off only after its children exist; the popup stays hidden until something activates
    // the root.
    root.setActive(false);
    return {&root, &later.object(), &close.object()};
}

} // namespace

void buildUpdatePrompt(eng::Engine& engine) {
    auto& manager = engine.createObject("UpdateManager").addComponent<game::UpdateManager>();
    manager.UpdateStorelink = engine.web().services().store;
    const float middle = canvas::kWidth * 0.5f;
    // Side by side: UPDATE is centred 130 left of the middle and the step of 260 puts LATER 130
    // right of it, which leaves 40 between the 220-wide buttons.
    const Popup landscape = popup(engine, manager,
                                  {"LandscapeShowPopupUpdate", "", Vec2(760.f, 340.f),
                                   Vec2(middle - 130.f, 290.f), Vec2(260.f, 0.f)});
    // Stacked: the negative step puts LATER at y 270, below UPDATE at 360, with 30 between the
    // 60-high buttons.
    const Popup portrait = popup(engine, manager,
                                 {"PortraitShowPopupUpdate", "Portrait", Vec2(480.f, 600.f),
                                  Vec2(middle, 360.f), Vec2(0.f, -90.f)});
    manager.LandscapeShowPopupUpdate = landscape.root;
    // The ForceUpdateButton fields receive the LATER buttons, not UPDATE.
    manager.LandscapeForceUpdateButton = landscape.later;
    manager.LandscapeCloseButton = landscape.close;
    manager.PortraitShowPopupUpdate = portrait.root;
    manager.PortraitForceUpdateButton = portrait.later;
    manager.PortraitCloseButton = portrait.close;
}

} // namespace scenes
