#include "crane/CraneController.h"
#include "crane/ONOFFTruckCrane.h"
#include "crane/Props.h"
#include "game/kargosistem.h"
#include "game/kargosistem1.h"
#include "keys/KeyController.h"
#include "platform/core/Engine.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/AudioClip.h"
#include "platform/ui/AudioSource.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectNode.h"
#include "platform/ui/Text.h"
#include "scenes/hud/CraneHudMode.h"
#include "scenes/hud/CraneMotionSound.h"
#include "scenes/hud/CraneReadout.h"
#include "scenes/hud/DeliveryObjective.h"
#include "scenes/hud/HookInsetPlacement.h"
#include "scenes/hud/HookViewCamera.h"
#include "scenes/hud/KeyButton.h"
#include "scenes/hud/VehicleReset.h"
#include "scenes/truckcrane/ButtonBindings.h"
#include "scenes/truckcrane/LevelParts.h"
#include "scenes/truckcrane/TruckCraneBuilders.h"
#include "scenes/truckcrane/TruckCraneLevel.h"
#include "scenes/truckcrane/Widgets.h"
#include "vehicles/CarControllerCrane.h"
#include "vehicles/CarControllerTruck.h"

#include <algorithm>
#include <array>
#include <string>

namespace scenes {

namespace {

using eng::Vec2;
using eng::Vec4;
using Mode = CraneHudMode;

const Vec4 kStrip{0.04f, 0.05f, 0.08f, 0.7f};
// The hook inset's places as shares of the window (left, bottom, width, height), the first
// preferred: top left under the engine buttons, bottom right between the crane's pad and the
// readouts, top middle under the goal.
const std::array<Vec4, 3> kHookInsetPlaces{
    {{0.012f, 0.49f, 0.25f, 0.265f}, {0.69f, 0.09f, 0.25f, 0.22f}, {0.375f, 0.56f, 0.25f, 0.265f}}};

// The level's target: the largest any zone counts to.
int deliveryTarget(const TruckCraneLayout& layout) {
    int target = 0;
    for (const auto& zone : layout.zones) {
        target = std::max(target, zone.target);
    }
    return target;
}

// The goal along the top edge and the delivery message below it.
void buildObjective(LevelParts& parts, eng::GameObject& hud) {
    eng::Engine& engine = parts.engine;
    widgets::image(engine, "GoalStrip", hud, {640.f, 692.f}, {640.f, 40.f}, kStrip).raycastTarget =
        false;
    auto& objective = hud.addComponent<DeliveryObjective>();
    objective.goal = &widgets::text(engine, "GoalText", hud, {640.f, 692.f}, {630.f, 36.f}, "", 22,
                                    {1.f, 0.92f, 0.5f, 1.f});
    objective.message = &widgets::text(engine, "DeliveredText", hud, {640.f, 606.f}, {600.f, 44.f},
                                       "", 30, {0.45f, 1.f, 0.5f, 1.f});
    objective.target = deliveryTarget(parts.layout);
    auto& sound = hud.addComponent<eng::AudioSource>();
    objective.sound = &sound;
    auto chime = std::make_shared<eng::AudioClip>();
    chime->name = "delivered";
    objective.deliveredClip = chime;
}

// The crane's readings, two lines along the bottom edge, right of the crane mode button, while
// crane mode is on (the boom and the hook swing through the upper part of the view).
void buildReadout(LevelParts& parts, eng::GameObject& hud) {
    eng::Engine& engine = parts.engine;
    eng::GameObject& panel = engine.createObject("CraneReadout", &hud.node());
    widgets::image(engine, "CraneReadoutBack", panel, {960.f, 30.f}, {620.f, 52.f}, kStrip)
        .raycastTarget = false;
    eng::Text& text =
        widgets::text(engine, "CraneReadoutText", panel, {960.f, 30.f}, {610.f, 48.f}, "", 16);
    auto& readout = panel.addComponent<CraneReadout>();
    readout.crane = parts.crane;
    readout.boomPivot = parts.crane->arrow0;
    readout.boomHead = parts.boomHead != nullptr ? &parts.boomHead->node() : nullptr;
    readout.hook = parts.hook != nullptr ? &parts.hook->node() : nullptr;
    readout.text = &text;
    for (game::Props* crate : parts.cargo) {
        readout.cargo.push_back({crate, playerName(crate->object().name())});
    }
    parts.hud.readout = &panel;
    parts.hud.readoutText = &text;
}

// While the crane keys wait for the hook key, a line at the bottom left says so.
void buildKeysLockedHint(LevelParts& parts, eng::GameObject& hud) {
    eng::Engine& engine = parts.engine;
    eng::GameObject& hint = engine.createObject("KeysLockedHint", &hud.node());
    widgets::image(engine, "KeysLockedHintBack", hint, {245.f, 30.f}, {470.f, 52.f}, kStrip)
        .raycastTarget = false;
    auto& words = hint.addComponent<KeyButton>();
    words.label = &widgets::text(engine, "KeysLockedHintText", hint, {245.f, 30.f}, {460.f, 48.f},
                                 "", 16, {1.f, 0.92f, 0.5f, 1.f});
    words.action = "Release the hook to use the slew, boom and rope keys";
    words.keys = parts.keys;
    words.bindings = {&game::KeyController::onOffHook, nullptr};
    parts.hud.keysLockedHint = &hint;
}

// The camera switch, the vehicle reset and the pause button in the top-right corner.
void buildCornerButtons(LevelParts& parts, eng::GameObject& hud) {
    eng::Engine& engine = parts.engine;
    KeyButton& camera =
        widgets::keyButton(engine, "CameraButton", hud, {1170.f, 640.f}, {200.f, 40.f}, "Camera");
    camera.keys = parts.keys;
    camera.bindings = {&game::KeyController::cameraCraneA_B, nullptr};
    bindKeys(*camera.button, *parts.keys, std::array{&game::KeyController::cameraCraneA_B});
    auto& reset = hud.addComponent<VehicleReset>();
    reset.machines = {{parts.truckBody, parts.truckController},
                      {parts.craneBody, parts.craneDrive}};
    KeyButton& resetButton = widgets::keyButton(engine, "ResetVehicleButton", hud, {1170.f, 590.f},
                                                {200.f, 40.f}, "Reset vehicle");
    resetButton.shortcut = eng::KeyCode::Backspace;
    resetButton.button->onClick.bind([ref = eng::Ref<VehicleReset>(&reset)] {
        if (VehicleReset* live = ref.get()) {
            live->resetDriven();
        }
    });
    parts.hud.resetButton = &resetButton.object();
    KeyButton& pause =
        widgets::keyButton(engine, kPauseButton, hud, {1170.f, 690.f}, {200.f, 40.f}, "Pause");
    pause.shown = eng::KeyCode::Escape; // the window's own key for its pause menu
    pause.button->onClick.bind([&engine] { engine.application().requestPauseMenu(); });
}

// The view from above the hook, switched on and off from its button (Tab) in crane mode.
void buildHookView(LevelParts& parts, eng::GameObject& hud) {
    eng::Engine& engine = parts.engine;
    eng::GameObject& holder = engine.createObject("HookCamera");
    auto& camera = holder.addComponent<eng::Camera>();
    camera.fieldOfView = 60.f;
    camera.nearClip = 0.1f;
    camera.depth = 2;
    camera.setEnabled(false);
    holder.addComponent<HookViewCamera>().boomHead = &parts.boomHead->node();
    KeyButton& button = widgets::keyButton(engine, "HookViewButton", hud, {960.f, 640.f},
                                           {200.f, 40.f}, "Hook view");
    button.shortcut = eng::KeyCode::Tab;
    button.button->onClick.bind([view = eng::Ref<eng::Camera>(&camera)] {
        if (eng::Camera* live = view.get()) {
            live->setEnabled(!live->enabled());
        }
    });
    parts.hud.hookView = &holder;
    parts.hud.hookViewButton = &button.object();
}

// The small view down from the boom head, shown with crane mode in a corner clear of the crane's
// pad and moved off the hook, the loads and the zones when the view turns onto one; switched off
// and on from its button (F2) above it.
void buildHookInset(LevelParts& parts, eng::GameObject& hud) {
    eng::Engine& engine = parts.engine;
    eng::GameObject& holder = engine.createObject("HookInsetCamera");
    auto& camera = holder.addComponent<eng::Camera>();
    camera.fieldOfView = 65.f;
    camera.nearClip = 1.5f; // the hook block just under the boom head would fill the view
    const Vec4 first = kHookInsetPlaces[0];
    camera.viewportRect = first;
    camera.backgroundColor = eng::Vec4(0.55f, 0.7f, 0.85f, 1.f);
    holder.addComponent<HookViewCamera>().boomHead = &parts.boomHead->node();
    const eng::Vec2 canvas(1280.f, 720.f);
    auto& placement = holder.addComponent<HookInsetPlacement>();
    const eng::Vec2 above(canvas.x * (first.x + 0.5f * first.z),
                          canvas.y * (first.y + first.w) + placement.buttonGap);
    KeyButton& button = widgets::keyButton(engine, "HookInsetButton", hud, above,
                                           {canvas.x * first.z, 32.f}, "Hook inset");
    button.shortcut = eng::KeyCode::F2;
    button.button->onClick.bind([view = eng::Ref<eng::Camera>(&camera)] {
        if (eng::Camera* live = view.get()) {
            live->setEnabled(!live->enabled());
        }
    });
    placement.inset = &camera;
    placement.button = button.object().getComponent<eng::RectNode>();
    placement.places.assign(kHookInsetPlaces.begin(), kHookInsetPlaces.end());
    placement.watched.push_back(&parts.hook->node());
    const auto watch = [&](const std::string& name) {
        if (eng::GameObject* placed = engine.find(name)) {
            placement.watched.push_back(&placed->node());
        }
    };
    for (const auto& zone : parts.layout.zones) {
        watch(zone.name);
    }
    for (const auto& load : parts.layout.cargo) {
        watch(load.name);
    }
    parts.hud.hookInset = &holder;
    parts.hud.hookInsetButton = &button.object();
}

// The crane's hydraulics, heard while a motion runs.
void buildCraneSound(LevelParts& parts, eng::GameObject& hud) {
    eng::GameObject& holder = parts.engine.createObject("CraneHydraulics", &hud.node());
    auto& source = holder.addComponent<eng::AudioSource>();
    source.loop = true;
    source.volume = 0.5f;
    source.clip = std::make_shared<eng::AudioClip>();
    source.clip->name = "crane hydraulics";
    auto& motion = holder.addComponent<CraneMotionSound>();
    motion.crane = parts.crane;
    motion.sound = &source;
}

void buildModeSwitch(LevelParts& parts, eng::GameObject& hud) {
    auto& mode = hud.addComponent<CraneHudMode>();
    mode.engineSwitch = parts.engineSwitch;
    mode.crane = parts.crane;
    mode.truck = parts.truckController;
    mode.craneVehicle = parts.craneDrive;
    const auto& h = parts.hud;
    mode.entries = {
        {h.truckEngineButton, 0, Mode::CraneVehicleRuns},
        {h.craneEngineButton, 0, Mode::TruckRuns},
        {h.drivingRow, 0, Mode::NoEngine | Mode::CraneMode},
        {h.speedGauge, 0, Mode::NoEngine | Mode::CraneMode},
        {h.secondTrailerButton, Mode::TruckRuns, 0},
        {h.resetButton, 0, Mode::NoEngine | Mode::CraneMode},
        {h.hookView, Mode::CraneMode, 0},
        {h.hookViewButton, Mode::CraneMode, 0},
        {h.hookInset, Mode::CraneMode, 0},
        {h.hookInsetButton, Mode::CraneMode, 0},
        {h.craneModeButton, Mode::CraneVehicleRuns | Mode::HookStowed, 0},
        {h.cranePad, Mode::CraneMode, 0},
        {h.readout, Mode::CraneMode, 0},
        {h.keysLockedHint, Mode::CraneMode | Mode::CraneKeysLocked, 0},
        {h.hookReleaseButton, Mode::HookStowed, 0},
        {h.hookStowButton, 0, Mode::HookStowed},
    };
}

} // namespace

void buildHud(LevelParts& parts) {
    eng::GameObject& hud = widgets::group(parts.engine, "Hud");
    buildObjective(parts, hud);
    buildReadout(parts, hud);
    buildKeysLockedHint(parts, hud);
    buildCornerButtons(parts, hud);
    buildCraneSound(parts, hud);
    buildHookView(parts, hud);
    buildHookInset(parts, hud);
    buildModeSwitch(parts, hud);
}

} // namespace scenes
