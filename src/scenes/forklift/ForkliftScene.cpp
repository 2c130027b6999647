/*
 * Assembles the playable forklift level from the yard, HUD, truck and marker builders and wires
 * their results together. The builders do not know each other, so buildForkliftScene carries
 * pointers between them: HUD widgets go to the manager, the timer and the truck, and spawn points
 * go from the yard to the cargo spawner. The order matters, since the HUD needs the manager, the
 * truck's controls need the HUD, and the spawner needs the finish marker.
 */
#include "scenes/forklift/ForkliftScene.h"

#include "platform/physics/RigidBody.h"
#include "platform/ui/AudioClip.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Button.h"
#include "scenes/hud/EngineHum.h"
#include "scenes/hud/KeyButton.h"
#include "scenes/hud/RewardedAdButton.h"
#include "scenes/menu/CanvasKit.h"
#include "scenes/truckcrane/Widgets.h"

#include "game/GameManager.h"
#include "game/Reset.h"
#include "game/SpawnCargoRandom.h"
#include "game/TimerScript.h"
#include "game/arrowDirection.h"
#include "machines/ForkController.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scenes/SpectatorRig.h"
#include "scenes/forklift/ForkliftParts.h"
#include "scenes/forklift/TouchDriveAssist.h"
#include "scenes/menu/GameLevels.h"
#include "vehicles/AccelBtn.h"
#include "vehicles/Brake_btn.h"
#include "vehicles/SteeringWheel.h"

#include <vector>

namespace scenes {

namespace {

// The forklift's engine, its pitch following the speed, and a horn button (H) beside the pause
// button.
void addForkliftSounds(eng::Engine& engine, eng::GameObject& truck) {
    // Needs a truck that already has its RigidBody, which the hum is given to follow; call it
    // after buildForklift.
    auto& engineSound = truck.addComponent<eng::AudioSource>();
    engineSound.clip = std::make_shared<eng::AudioClip>();
    engineSound.clip->name = "fork truck engine"; // "lift" would make it a hiss
    engineSound.volume = 0.6f;
    auto& hum = truck.addComponent<EngineHum>();
    hum.body = truck.getComponent<eng::RigidBody>();
    hum.sound = &engineSound;

    // The horn has its own source, so the pitch changes made to the engine's source do not affect
    // it.
    eng::GameObject& hornHolder = engine.createObject("ForkliftHorn");
    auto& horn = hornHolder.addComponent<eng::AudioSource>();
    auto hornClip = std::make_shared<eng::AudioClip>();
    hornClip->name = "forklift horn";
    eng::GameObject& canvasRoot = widgets::group(engine, "ForkliftButtons");
    // The button covers x 960 to 1100, between the extra-time button ending at 950 and the pause
    // button starting at 1115.
    KeyButton& button = widgets::keyButton(engine, "HornButton", canvasRoot, {1030.f, 670.f},
                                           {140.f, 56.f}, "Horn");
    button.shortcut = eng::KeyCode::H;
    button.label->fontSize = 24; // as the pause button beside it
    // The handler shares ownership of the clip but only refers to the source, and checks it at
    // each press, so a press after the source is gone does nothing.
    button.button->onClick.bind([source = eng::Ref<eng::AudioSource>(&horn), hornClip] {
        if (eng::AudioSource* live = source.get()) {
            live->playOneShot(hornClip);
        }
    });
}

// Beside the timed mode's clock (hidden with it): a rewarded ad for more time on the clock.
void addExtraTimeOffer(eng::Engine& engine, game::TimerScript& clock) {
    KeyButton& button = widgets::keyButton(engine, kForkliftRewardButton, clock.object(),
                                           {855.f, 670.f}, {190.f, 56.f}, "+30 s (ad)");
    button.shortcut = eng::KeyCode::T;
    // The offer sits on the clock's object and not on the button it controls, so hiding the button
    // does not switch the offer off too.
    auto& offer = clock.object().addComponent<RewardedAdButton>();
    offer.button = &button.object();
    // Adds to whatever time is left, so 12 s becomes 42 s. The clock is looked up again because it
    // may be gone by the time the reward arrives.
    offer.reward = [target = eng::Ref<game::TimerScript>(&clock)] {
        if (game::TimerScript* live = target.get()) {
            live->TimerValue += kForkliftRewardSeconds;
        }
    };
    button.button->onClick.bind(call(offer, &RewardedAdButton::Offer));
    button.object().setActive(false);
}

} // namespace

void buildForkliftScene(eng::Engine& engine) {
    ensureLevelManager(engine);

    std::vector<eng::Node*> spawnPoints;
    forklift::buildYard(engine, spawnPoints);
    eng::GameObject& yardCentre = engine.createObject("YardCentre");

    // The manager and the HUD depend on each other: the manager is created bare, the HUD binds its
    // buttons to it, and then the manager receives the displays.
    auto& manager = engine.createObject("GameManager").addComponent<game::GameManager>();
    engine.createObject("Reset").addComponent<game::Reset>();
    forklift::ForkliftHud hud = forklift::buildHud(engine, manager);
    manager.panelGameOver = hud.resultsPanel;
    manager.txtCollected = hud.collected;
    manager.txtMoney = hud.money;
    manager.cargo = hud.cargoCount;
    manager.chkSoundT = hud.sound;
    manager.chkMusicT = hud.music;

    auto& clock = hud.clock->addComponent<game::TimerScript>();
    clock.TimerValue = kForkliftTimerStart;
    clock.txtTimer = hud.clockText;
    clock._gamemanager = &manager;
    addExtraTimeOffer(engine, clock);

    forklift::ForkliftRig rig = forklift::buildForklift(engine, eng::Vec3(0.f), 0.f);
    rig.wheel->UI_Element = hud.wheelImage->getComponent<eng::Image>();
    // buildForklift puts this component on every truck, and the unchecked use below relies on
    // that.
    auto* assist = rig.truck->getComponent<TouchDriveAssist>();
    assist->gasPedal = hud.gas;
    assist->brakePedal = hud.brake;
    rig.fork->_forkSlide = hud.forkLever;
    // Gives the arrow something to point at from the start, before a cargo has been placed.
    rig.arrow->getComponent<game::arrowDirection>()->target = &yardCentre.node();

    addForkliftSounds(engine, *rig.truck);

    eng::GameObject& marker = forklift::buildFinishMarker(engine);

    // Last: the arrow and the marker hold their instances when the first cargo is placed.
    auto& spawner = engine.createObject("CargoSpawner").addComponent<game::SpawnCargoRandom>();
    for (eng::Node* point : spawnPoints) {
        spawner.spawnPoints.emplace_back(point);
    }
    spawner.cargoPrefabs.push_back(forklift::cargoPrefab());
    // Unlike cargoPrefabs, this is the node of the marker already standing in the scene, not a
    // template to copy.
    spawner.finishPrefabs = &marker.node();
    addSpectatorView(engine, {assist});
}

} // namespace scenes
