#include "crane/CraneController.h"
#include "crane/ONOFFTruckCrane.h"
#include "scenes/truckcrane/ButtonBindings.h"
#include "scenes/truckcrane/LevelParts.h"
#include "scenes/truckcrane/TruckCraneBuilders.h"
#include "scenes/truckcrane/Widgets.h"

#include <array>

namespace scenes {

namespace {

using game::CraneController;
using game::ONOFFTruckCrane;

const eng::Vec2 kButtonSize{104.f, 40.f};

struct ClickButton {
    const char* name;
    const char* label;
    void (ONOFFTruckCrane::*operation)();
};

struct HoldButton {
    const char* name;
    const char* label;
    void (CraneController::*start)();
    void (CraneController::*stop)();
};

// Engine starts and the second trailer, along the top edge.
void buildDrivingControls(LevelParts& parts) {
    eng::Engine& engine = parts.engine;
    eng::GameObject& group = widgets::group(engine, "DrivingControls");
    const std::array<ClickButton, 4> buttons{{
        {"StartTruckButton", "Truck engine", &ONOFFTruckCrane::StartTruck},
        {"StartCraneButton", "Crane engine", &ONOFFTruckCrane::StartCrane},
        {"Trailer2Button", "Trailer 2", &ONOFFTruckCrane::OnTrailer2},
        {"Trailer2PictureButton", "Trailer 2 icon", &ONOFFTruckCrane::OnImageOnTraile},
    }};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const eng::Vec2 at{520.f + 118.f * static_cast<float>(i), 690.f};
        bindClick(
            widgets::button(engine, buttons[i].name, group, at, kButtonSize, buttons[i].label),
            *parts.engineSwitch, buttons[i].operation);
    }
    parts.drivingControls = &group;
}

// Crane mode and hook switches, then the hold pairs, in two columns on the right edge.
void buildCraneControls(LevelParts& parts) {
    eng::Engine& engine = parts.engine;
    eng::GameObject& group = widgets::group(engine, "CraneControls");
    CraneController& crane = *parts.crane;
    ONOFFTruckCrane& onoff = *parts.engineSwitch;

    const auto at = [](int index) {
        const float column = index % 2 == 0 ? 1090.f : 1205.f;
        return eng::Vec2{column, 630.f - 46.f * static_cast<float>(index / 2)};
    };
    int index = 0;
    const std::array<ClickButton, 3> modes{{
        {"CraneModeOnButton", "Crane mode on", &ONOFFTruckCrane::vincaktif},
        {"CraneModeOffButton", "Crane mode off", &ONOFFTruckCrane::vinckapali},
        {"CheckHookButton", "Check hook", &ONOFFTruckCrane::CheckONHook},
    }};
    for (const ClickButton& mode : modes) {
        bindClick(widgets::button(engine, mode.name, group, at(index++), kButtonSize, mode.label),
                  onoff, mode.operation);
    }
    bindClick(widgets::button(engine, "HookReleaseButton", group, at(index++), kButtonSize,
                              "Release hook"),
              crane, &CraneController::hokac);
    bindClick(
        widgets::button(engine, "HookStowButton", group, at(index++), kButtonSize, "Stow hook"),
        crane, &CraneController::hokkapat);
    ++index;

    const std::array<HoldButton, 12> holds{{
        {"BoomUpButton", "Boom up", &CraneController::kolukaldir, &CraneController::kolkaldirdur},
        {"BoomDownButton", "Boom down", &CraneController::koluindir, &CraneController::kolindirdur},
        {"SlewRightButton", "Slew right", &CraneController::kabinsagac,
         &CraneController::kabinsagacdur},
        {"SlewLeftButton", "Slew left", &CraneController::kabinsolac,
         &CraneController::kabinsolacdur},
        {"ExtendButton", "Extend", &CraneController::koluzatac, &CraneController::koluzaltdur},
        {"RetractButton", "Retract", &CraneController::kolkisaltac, &CraneController::kolkisaltdur},
        {"RopeDownButton", "Rope down", &CraneController::halatindirac,
         &CraneController::halatindiracdur},
        {"RopeUpButton", "Rope up", &CraneController::halatkaldirac,
         &CraneController::halatkaldiracdur},
        {"RacksUpButton", "Feet up", &CraneController::ayaklariactir,
         &CraneController::ayaklaractirdur},
        {"RacksDownButton", "Feet down", &CraneController::ayaklarikapattir,
         &CraneController::ayaklarkapattirdur},
        {"BeamsOutButton", "Beams out", &CraneController::ayakgenisac,
         &CraneController::ayakgenisacdur},
        {"BeamsInButton", "Beams in", &CraneController::ayakdaraltkapat,
         &CraneController::ayakdaraltkapatdur},
    }};
    for (const HoldButton& hold : holds) {
        bindHold(widgets::button(engine, hold.name, group, at(index++), kButtonSize, hold.label),
                 crane, hold.start, hold.stop);
    }
    parts.craneControls = &group;
    parts.cargoButtons = &engine.createObject("CargoButtons", &group.node());
}

} // namespace

void buildControls(LevelParts& parts) {
    buildDrivingControls(parts);
    buildCraneControls(parts);
}

} // namespace scenes
