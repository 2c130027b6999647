/*
 * Builds the main menu scene: camera, backdrop, title, the MenuManager with its two button panels,
 * then the store, service and update pieces. Button clicks take one of two paths: some call the
 * manager, others go straight to the engine to load a scene, ask for the settings page or quit.
 * Panel changes run through the animator stored in the manager, whose flag MenuPanelSwitch turns
 * into a visible panel. The manager has to exist before the panels, because their listeners refer
 * to it.
 */
#include "scenes/menu/MenuScene.h"

#include "game/MenuManager.h"
#include "platform/core/Engine.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scenes/backhoe/BackhoeScene.h"
#include "scenes/menu/CanvasKit.h"
#include "scenes/menu/GameLevels.h"
#include "scenes/menu/MenuPanelSwitch.h"
#include "scenes/menu/PromoKit.h"
#include "scenes/menu/ServicesKit.h"
#include "scenes/menu/StoreKit.h"
#include "scenes/menu/UpdateKit.h"

#include <string>

namespace scenes {

namespace {

using eng::Vec2;
using eng::Vec4;

const Vec2 kButtonSize(360.f, 64.f);
constexpr float kColumnX = 640.f;

// A listener calling a menu operation that takes a text.
std::function<void()> withText(game::MenuManager& menu,
                               void (game::MenuManager::*method)(const std::string&),
                               std::string argument) {
    // Holds a Ref and its own copy of the text, so a click after the manager is gone does nothing
    // and the caller's string need not last.
    return [ref = eng::Ref<game::MenuManager>(&menu), method, argument] {
        if (game::MenuManager* live = ref.get()) {
            (live->*method)(argument);
        }
    };
}

// Centre height of a menu row, counted down from the top: row 0 is at y 470, row 5 at 50. The 84
// px step leaves 20 px between buttons 64 px high.
float row(int index) {
    return 470.f - 84.f * static_cast<float>(index);
}

void buildMainPanel(eng::Engine& engine, eng::GameObject& panel, game::MenuManager& menu) {
    eng::Node* at = &panel.node();
    using namespace menu_buttons;
    canvas::button(engine, kPlay, at, Vec2(kColumnX, row(0)), kButtonSize, "Forklift",
                   call(menu, &game::MenuManager::PlayGame_btn));
    // Captures the engine by reference, as the scene, settings and quit listeners below do, so the
    // engine must outlive these buttons.
    canvas::button(engine, kCraneLevels, at, Vec2(kColumnX, row(1)), kButtonSize, "Crane levels",
                   [&engine] { engine.scenes().load(scene_names::kLevelSelect); });
    canvas::button(engine, kFreeMode, at, Vec2(kColumnX, row(2)), kButtonSize, "Free crane mode",
                   [&engine] { engine.scenes().load(scene_names::kFreeMode); });
    canvas::button(engine, kMachines, at, Vec2(kColumnX, row(3)), kButtonSize, "Machine yard",
                   [&engine] { engine.scenes().load(backhoe::kSceneName); });
    // The program's settings page is the one settings screen; the quality it sets shows here.
    canvas::button(engine, kSettings, at, Vec2(kColumnX, row(4)), kButtonSize, "Settings",
                   [&engine] { engine.application().requestSettingsPage(); });
    // Caption and value sit 14 px above and below the Settings row's centre, 28 px apart like
    // their height, so they stack without overlap. Centred on x 940 they start at 840, clear of
    // the button's right edge at 820.
    const Vec2 noteSize(200.f, 28.f);
    canvas::text(engine, "GraphicsLabel", at, Vec2(kColumnX + 300.f, row(4) + 14.f), noteSize,
                 "Graphics quality", 20, Vec4(0.75f, 0.78f, 0.85f, 1.f));
    menu.txtGraphics = &canvas::text(engine, "txtGraphics", at,
                                     Vec2(kColumnX + 300.f, row(4) - 14.f), noteSize, "", 22);
    canvas::button(
        engine, kQuit, at, Vec2(kColumnX, row(5)), kButtonSize, "Quit",
        [&engine] { engine.application().quit(); }, Vec4(0.55f, 0.2f, 0.2f, 1.f));
}

void buildPlayPanel(eng::Engine& engine, eng::GameObject& panel, game::MenuManager& menu) {
    eng::Node* at = &panel.node();
    using namespace menu_buttons;
    canvas::text(engine, "PlayTitle", at, Vec2(kColumnX, row(0)), Vec2(600.f, 60.f),
                 "Forklift: choose a mode", 30);
    canvas::button(engine, kUntimed, at, Vec2(kColumnX, row(1)), kButtonSize, "Free delivery",
                   withText(menu, &game::MenuManager::SwitchToSelection, kUntimedMode));
    canvas::button(engine, kTimed, at, Vec2(kColumnX, row(2)), kButtonSize, "Against the clock",
                   withText(menu, &game::MenuManager::SwitchToSelection, "TimeMode"));
    // Row 3 stays free, which sets Back apart from the modes. The text matches the animator flag
    // that MenuPanelSwitch reads.
    canvas::button(engine, kPlayBack, at, Vec2(kColumnX, row(4)), kButtonSize, "Back",
                   withText(menu, &game::MenuManager::Back_btn, "Play"));
}

} // namespace

void buildMenuScene(eng::Engine& engine) {
    ensureLevelManager(engine);

    eng::GameObject& eye = engine.createObject("MenuCamera");
    eye.addComponent<eng::Camera>().backgroundColor = Vec4(0.16f, 0.2f, 0.26f, 1.f);

    canvas::image(engine, "Backdrop", nullptr, Vec2(canvas::kWidth, canvas::kHeight) * 0.5f,
                  Vec2(canvas::kWidth, canvas::kHeight), Vec4(0.12f, 0.16f, 0.22f, 1.f))
        .raycastTarget = false;
    canvas::text(engine, "Title", nullptr, Vec2(kColumnX, 620.f), Vec2(900.f, 90.f),
                 "Truck-crane simulator", 48, Vec4(1.f, 0.85f, 0.3f, 1.f));

    eng::GameObject& menuObject = engine.createObject("MenuManager");
    auto& menu = menuObject.addComponent<game::MenuManager>();
    menu.MenuPanel = &engine.createObject("MenuPanel").addComponent<eng::Animator>();

    const canvas::SoundSwitches switches = canvas::soundSwitches(engine, &menuObject.node());
    menu.chkSoundT = switches.sound;
    menu.chkMusicT = switches.music;

    eng::GameObject& mainPanel = canvas::group(engine, "MainPanel");
    eng::GameObject& playPanel = canvas::group(engine, "PlayPanel");
    buildMainPanel(engine, mainPanel, menu);
    buildPlayPanel(engine, playPanel, menu);

    auto& panels = menuObject.addComponent<MenuPanelSwitch>();
    // Has to follow the MenuPanel assignment above: the manager and the switch must share one
    // animator, or a panel change would not show.
    panels.animator = menu.MenuPanel;
    panels.mainPanel = &mainPanel;
    panels.playPanel = &playPanel;
    // Keeps the two panels from showing on top of each other until the switch first runs.
    playPanel.setActive(false);

    buildStoreRequests(engine);
    // The promo group is an argument here, so the buttons exist before the services that refer to
    // them.
    buildServices(engine, buildPromoButtons(engine));
    buildUpdatePrompt(engine);
}

} // namespace scenes
