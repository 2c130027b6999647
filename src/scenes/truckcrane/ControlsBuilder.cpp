#include "crane/CraneController.h"
#include "crane/InfoPanelCrane.h"
#include "crane/ONOFFTruckCrane.h"
#include "keys/KeyController.h"
#include "platform/ui/Image.h"
#include "scenes/hud/KeyButton.h"
#include "scenes/truckcrane/ButtonBindings.h"
#include "scenes/truckcrane/LevelParts.h"
#include "scenes/truckcrane/TruckCraneBuilders.h"
#include "scenes/truckcrane/Widgets.h"

#include <array>

namespace scenes {

namespace {

using eng::KeyCode;
using eng::Vec2;
using game::CraneController;
using game::KeyController;
using game::ONOFFTruckCrane;

const Vec2 kEngineButton{200.f, 42.f};
const Vec2 kRowButton{150.f, 44.f};
const Vec2 kPadButton{118.f, 40.f};
const eng::Vec4 kGroupWords{0.85f, 0.9f, 1.f, 1.f};
constexpr float kPadTop = 590.f; // canvas y of the pad's first row
constexpr float kPadRow = 48.f;

// The pad's hook buttons do what the hook key does wherever the key can act, so that the key
// state (and with it the crane keys' lock) follows the hook: Release taps the key while the key
// state says stowed, Stow taps it while the key state says released and the panel reads zero.
// Elsewhere they release or stow the hook alone (Stow then works anywhere).
void bindHookButton(eng::Button& button, LevelParts& parts, bool release) {
    button.onClick.bind([crane = eng::Ref<CraneController>(parts.crane),
                         panel = eng::Ref<game::InfoPanelCrane>(parts.panel),
                         keys = eng::Ref<KeyController>(parts.keys), input = &button.input(),
                         release] {
        CraneController* live = crane.get();
        if (live == nullptr || !keys) {
            return;
        }
        const bool keyActs = release
                                 ? live->onHook_Bool
                                 : !live->onHook_Bool && panel && panel->OnOffHoohIndicator_Bool;
        if (keyActs) {
            input->setVirtualKey(keys->onOffHook, true); // a tap: seen by the next frame
            input->setVirtualKey(keys->onOffHook, false);
        } else if (release) {
            live->hokac();
        } else {
            live->hokkapat();
        }
    });
}

// Engine starts in the top-left corner: the scene's own shortcuts, since no binding starts an
// engine.
void buildEngineButtons(LevelParts& parts, eng::GameObject& group) {
    eng::Engine& engine = parts.engine;
    struct Start {
        const char* name;
        const char* action;
        KeyCode shortcut;
        void (ONOFFTruckCrane::*operation)();
        eng::GameObject** made;
    };
    const std::array<Start, 2> starts{{
        {"StartCraneButton", "Crane engine", KeyCode::E, &ONOFFTruckCrane::StartCrane,
         &parts.hud.craneEngineButton},
        {"StartTruckButton", "Truck engine", KeyCode::Q, &ONOFFTruckCrane::StartTruck,
         &parts.hud.truckEngineButton},
    }};
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const Vec2 at{115.f, 620.f - 50.f * static_cast<float>(i)};
        KeyButton& button =
            widgets::keyButton(engine, starts[i].name, group, at, kEngineButton, starts[i].action);
        button.shortcut = starts[i].shortcut;
        bindClick(*button.button, *parts.engineSwitch, starts[i].operation);
        *starts[i].made = &button.object();
    }
}

// A row along the bottom-left edge while a vehicle is driven: each button stands for the
// record's key, so it does what the key does. The lights and indicators carry a lamp that
// the engine switch lights.
void buildDrivingRow(LevelParts& parts, eng::GameObject& group) {
    eng::Engine& engine = parts.engine;
    KeyController& keys = *parts.keys;
    struct Keyed {
        const char* name;
        const char* action;
        eng::KeyCode KeyController::*binding;
        eng::Image** lamp;
    };
    const std::array<Keyed, 4> row{{
        {"HeadlightsButton", "Lights", &KeyController::headlinghts, &parts.headlightsIcon},
        {"IndicatorsButton", "Indicators", &KeyController::turning, &parts.indicatorIcon},
        {"HornButton", "Horn", &KeyController::beepSound, nullptr},
        {"CraneModeOnButton", "Crane mode", &KeyController::onOffCrane, nullptr},
    }};
    eng::GameObject& driving = engine.createObject("DrivingRow", &group.node());
    for (std::size_t i = 0; i < row.size(); ++i) {
        const Vec2 at{85.f + 160.f * static_cast<float>(i), 34.f};
        eng::GameObject& holder = i == 3 ? group : driving;
        KeyButton& button =
            widgets::keyButton(engine, row[i].name, holder, at, kRowButton, row[i].action);
        button.keys = &keys;
        button.bindings = {row[i].binding, nullptr};
        bindKeys(*button.button, keys, std::array{row[i].binding});
        if (row[i].lamp != nullptr) {
            *row[i].lamp =
                &widgets::image(engine, std::string(row[i].name) + "Lamp", button.object(),
                                at + Vec2(-62.f, 0.f), {10.f, 26.f}, widgets::kDim);
            (*row[i].lamp)->raycastTarget = false;
        }
        if (i == 3) {
            parts.hud.craneModeButton = &button.object();
        }
    }
    KeyButton& trailer = widgets::keyButton(engine, "Trailer2Button", driving,
                                            {85.f + 160.f * 4.f, 34.f}, kRowButton, "2nd trailer");
    trailer.shortcut = KeyCode::V;
    bindClick(*trailer.button, *parts.engineSwitch, &ONOFFTruckCrane::OnTrailer2);
    bindClick(*trailer.button, *parts.engineSwitch, &ONOFFTruckCrane::OnImageOnTraile);
    parts.hud.secondTrailerButton = &trailer.object();
    parts.hud.drivingRow = &driving;
}

struct PadButton {
    const char* name;
    const char* action;
    void (CraneController::*start)();
    void (CraneController::*stop)();
    std::array<eng::KeyCode KeyController::*, 2> bindings; // the keys that do the same
    KeyCode shortcut; // when no binding does it
};

struct PadRow {
    const char* words;
    PadButton first;
    PadButton second;
};

// The crane's control pad on the right, over the horizon (the level's cameras look level, so
// the ground, the crates and the zones fill the lower half of the view): one row per motion
// with its name on the left; each button holds its motion while pressed.
void buildCranePad(LevelParts& parts, eng::GameObject& group) {
    eng::Engine& engine = parts.engine;
    CraneController& crane = *parts.crane;
    KeyController& keys = *parts.keys;
    using C = CraneController;
    using K = KeyController;
    const std::array<PadRow, 6> rows{{
        {"Slew",
         {"SlewLeftButton", "Left", &C::kabinsolac, &C::kabinsolacdur, {&K::rotationCraneLeft}, {}},
         {"SlewRightButton",
          "Right",
          &C::kabinsagac,
          &C::kabinsagacdur,
          {&K::rotationCraneRight},
          {}}},
        {"Boom",
         {"BoomUpButton", "Up", &C::kolukaldir, &C::kolkaldirdur, {&K::arrowUp}, {}},
         {"BoomDownButton", "Down", &C::koluindir, &C::kolindirdur, {&K::arrowDown}, {}}},
        {"Telescope",
         {"ExtendButton",
          "Out",
          &C::koluzatac,
          &C::koluzaltdur,
          {&K::arrow_AB, &K::arrowForward_A},
          {}},
         {"RetractButton",
          "In",
          &C::kolkisaltac,
          &C::kolkisaltdur,
          {&K::arrow_AB, &K::arrowBack_B},
          {}}},
        {"Rope",
         {"RopeDownButton",
          "Down",
          &C::halatindirac,
          &C::halatindiracdur,
          {&K::hook_AB, &K::hookUp_A},
          {}},
         {"RopeUpButton",
          "Up",
          &C::halatkaldirac,
          &C::halatkaldiracdur,
          {&K::hook_AB, &K::hookDown_B},
          {}}},
        {"Outriggers",
         {"BeamsOutButton", "Out", &C::ayakgenisac, &C::ayakgenisacdur, {}, KeyCode::Insert},
         {"BeamsInButton", "In", &C::ayakdaraltkapat, &C::ayakdaraltkapatdur, {}, KeyCode::Delete}},
        {"Feet",
         {"RacksDownButton",
          "Down",
          &C::ayaklarikapattir,
          &C::ayaklarkapattirdur,
          {},
          KeyCode::End},
         {"RacksUpButton", "Up", &C::ayaklariactir, &C::ayaklaractirdur, {}, KeyCode::Home}},
    }};
    eng::GameObject& pad = engine.createObject("CranePad", &group.node());
    widgets::image(engine, "CranePadBack", pad, {1104.f, 446.f}, {330.f, 346.f},
                   {0.05f, 0.07f, 0.1f, 0.6f})
        .raycastTarget = false;
    const auto place = [&](const PadButton& made, Vec2 at) {
        KeyButton& button = widgets::keyButton(engine, made.name, pad, at, kPadButton, made.action);
        button.keys = &keys;
        button.bindings = made.bindings;
        button.shortcut = made.shortcut;
        bindHold(*button.button, crane, made.start, made.stop);
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const float y = kPadTop - kPadRow * static_cast<float>(i);
        widgets::text(engine, std::string(rows[i].words) + "Words", pad, {990.f, y}, {96.f, 40.f},
                      rows[i].words, 15, kGroupWords);
        place(rows[i].first, {1092.f, y});
        place(rows[i].second, {1214.f, y});
    }
    // The hook: release while stowed, stow while released (one shows at a time).
    const float hookY = kPadTop - kPadRow * 6.f;
    widgets::text(engine, "HookWords", pad, {990.f, hookY}, {96.f, 40.f}, "Hook", 15, kGroupWords);
    for (const bool release : {true, false}) {
        KeyButton& button =
            widgets::keyButton(engine, release ? "HookReleaseButton" : "HookStowButton", pad,
                               {1153.f, hookY}, {240.f, 40.f}, release ? "Release" : "Stow");
        button.keys = &keys;
        button.bindings = {&K::onOffHook, nullptr};
        bindHookButton(*button.button, parts, release);
        (release ? parts.hud.hookReleaseButton : parts.hud.hookStowButton) = &button.object();
    }
    parts.hud.cranePad = &pad;
}

} // namespace

void buildControls(LevelParts& parts) {
    eng::Engine& engine = parts.engine;
    eng::GameObject& driving = widgets::group(engine, "DrivingControls");
    buildEngineButtons(parts, driving);
    buildDrivingRow(parts, driving);
    parts.drivingControls = &driving;

    eng::GameObject& craneGroup = widgets::group(engine, "CraneControls");
    buildCranePad(parts, craneGroup);
    parts.craneControls = &craneGroup;
    parts.cargoButtons = &engine.createObject("CargoButtons", &craneGroup.node());
}

} // namespace scenes
