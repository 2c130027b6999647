/*
 * Lays out the forklift level's canvas and gives the caller handles to the parts that change
 * during play. buildHud creates a ForkliftHud and passes it by reference to buildDriving and
 * buildResultsPanel, which fill in their own fields, then returns it by value. The struct holds
 * plain pointers and owns none of the widgets. Only the results buttons and the pause button get
 * their actions here; pedals, wheel picture, clock and counters are joined to the game by the
 * caller.
 */
#include "scenes/forklift/ForkliftParts.h"

#include "game/GameManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/AdTrigger.h"
#include "scenes/forklift/ForkLever.h"
#include "scenes/hud/ForkliftGoal.h"
#include "scenes/menu/CanvasKit.h"
#include "vehicles/AccelBtn.h"
#include "vehicles/Brake_btn.h"

namespace scenes::forklift {

namespace {

using eng::Vec2;
using eng::Vec4;

const Vec4 kPanelColour(0.1f, 0.12f, 0.16f, 0.9f);
const Vec2 kPanelButton(300.f, 60.f);

// The program's pause menu (also on Esc) is the one pause menu of every level.
void buildPauseButton(eng::Engine& engine) {
    // The handler captures the engine by reference, so the engine has to outlive this button.
    canvas::button(engine, kPauseButton, nullptr, Vec2(1190.f, 670.f), Vec2(150.f, 56.f),
                   "Pause  [Esc]", [&engine] { engine.application().requestPauseMenu(); });
}

// Everything hangs under one group, so switching that single object on or off shows or hides the
// whole panel.
void buildResultsPanel(eng::Engine& engine, game::GameManager& manager, ForkliftHud& hud) {
    eng::GameObject& panel = canvas::group(engine, kResultsPanel);
    eng::Node* at = &panel.node();
    canvas::image(engine, "ResultsPanelFace", at, Vec2(640.f, 380.f), Vec2(520.f, 420.f),
                  kPanelColour);
    canvas::text(engine, "ResultsTitle", at, Vec2(640.f, 540.f), Vec2(460.f, 60.f), "Time is up!",
                 40, Vec4(1.f, 0.6f, 0.3f, 1.f));
    canvas::text(engine, "CollectedLabel", at, Vec2(560.f, 460.f), Vec2(200.f, 50.f), "Delivered",
                 28);
    hud.collected =
        &canvas::text(engine, kCollectedText, at, Vec2(740.f, 460.f), Vec2(120.f, 50.f), "0", 32);
    canvas::text(engine, "MoneyLabel", at, Vec2(560.f, 400.f), Vec2(200.f, 50.f), "Earned", 28);
    hud.money =
        &canvas::text(engine, kMoneyText, at, Vec2(740.f, 400.f), Vec2(120.f, 50.f), "0", 32);
    eng::Button& again =
        canvas::button(engine, kResultsRestartButton, at, Vec2(640.f, 300.f), kPanelButton,
                       "Play again", call(manager, &game::GameManager::Restart));
    eng::Button& menu =
        canvas::button(engine, kResultsMenuButton, at, Vec2(640.f, 225.f), kPanelButton,
                       "Main menu", call(manager, &game::GameManager::BackToMenu));
    showInterstitialOnClick(engine, again);
    showInterstitialOnClick(engine, menu);
    hud.resultsPanel = &panel;
    // Hidden until the round ends; buildForkliftScene passes the panel to the manager as
    // panelGameOver.
    panel.setActive(false);
}

// Positions are canvas coordinates even for children: the brake label repeats its pedal's 1020,
// 120 to sit on its centre.
void buildDriving(eng::Engine& engine, ForkliftHud& hud) {
    eng::Image& wheel = canvas::image(engine, kWheelImage, nullptr, Vec2(170.f, 170.f), Vec2(240.f),
                                      Vec4(0.2f, 0.2f, 0.22f, 0.85f));
    hud.wheelImage = &wheel.object();
    // A child of the wheel, so it turns with it and makes the angle visible. Its top edge, 265 +
    // 25 = 290, meets the wheel's rim at 170 + 120. It takes no pointer hits, so a press on it
    // still reaches the wheel.
    canvas::image(engine, "SteeringWheelGrip", &wheel.object().node(), Vec2(170.f, 265.f),
                  Vec2(36.f, 50.f), Vec4(0.9f, 0.6f, 0.1f, 1.f))
        .raycastTarget = false;

    eng::Image& brake = canvas::image(engine, kBrakePedal, nullptr, Vec2(1020.f, 120.f),
                                      Vec2(120.f, 160.f), Vec4(0.7f, 0.2f, 0.2f, 0.9f));
    hud.brake = &brake.object().addComponent<game::Brake_btn>();
    canvas::text(engine, "BrakePedalLabel", &brake.object().node(), Vec2(1020.f, 120.f),
                 Vec2(120.f, 40.f), "BRAKE", 22);
    eng::Image& gas = canvas::image(engine, kGasPedal, nullptr, Vec2(1180.f, 130.f),
                                    Vec2(110.f, 190.f), Vec4(0.2f, 0.6f, 0.25f, 0.9f));
    hud.gas = &gas.object().addComponent<game::AccelBtn>();
    canvas::text(engine, "GasPedalLabel", &gas.object().node(), Vec2(1180.f, 130.f),
                 Vec2(110.f, 40.f), "GAS", 22);

    // The lever rests at 0, the middle of its range. It spans x 460 to 820, which leaves 5 units
    // to the "Fork -" label ending at 455 and the "Fork +" label starting at 825.
    eng::Slider& lever = canvas::slider(engine, kForkLever, nullptr, Vec2(640.f, 60.f),
                                        Vec2(360.f, 44.f), -1.f, 1.f, 0.f);
    lever.object().addComponent<ForkLever>().lever = &lever;
    hud.forkLever = &lever;
    canvas::text(engine, "ForkLeverLower", nullptr, Vec2(400.f, 60.f), Vec2(110.f, 40.f), "Fork -",
                 22);
    canvas::text(engine, "ForkLeverRaise", nullptr, Vec2(880.f, 60.f), Vec2(110.f, 40.f), "Fork +",
                 22);
}

} // namespace

// Fills every field of the result. The manager must already exist, because the results buttons are
// bound to it, but its own display fields can still be empty.
ForkliftHud buildHud(eng::Engine& engine, game::GameManager& manager) {
    ForkliftHud hud;
    canvas::image(engine, "GoalStrip", nullptr, Vec2(640.f, 606.f), Vec2(920.f, 40.f),
                  Vec4(0.04f, 0.05f, 0.08f, 0.7f))
        .raycastTarget = false;
    eng::Text& goal = canvas::text(engine, "GoalText", nullptr, Vec2(640.f, 606.f),
                                   Vec2(910.f, 36.f), "", 22, Vec4(1.f, 0.92f, 0.5f, 1.f));
    // The text starts empty and is handed to ForkliftGoal, which sits on the same object.
    goal.object().addComponent<ForkliftGoal>().goal = &goal;
    canvas::text(engine, "CargoLabel", nullptr, Vec2(110.f, 670.f), Vec2(180.f, 50.f), "Delivered",
                 28);
    hud.cargoCount =
        &canvas::text(engine, kCargoCount, nullptr, Vec2(230.f, 670.f), Vec2(80.f, 50.f), "0", 32);

    // The clock's parts share one group because the caller adds the timer and the extra-time
    // button to it, and all of them have to disappear together.
    eng::GameObject& clock = canvas::group(engine, kClock);
    canvas::text(engine, "ClockLabel", &clock.node(), Vec2(560.f, 670.f), Vec2(120.f, 50.f), "Time",
                 28);
    hud.clockText = &canvas::text(engine, kClockText, &clock.node(), Vec2(680.f, 670.f),
                                  Vec2(140.f, 50.f), "", 32);
    hud.clock = &clock;

    buildDriving(engine, hud);
    buildPauseButton(engine);
    const canvas::SoundSwitches switches = canvas::soundSwitches(engine, &manager.node());
    hud.sound = switches.sound;
    hud.music = switches.music;
    buildResultsPanel(engine, manager, hud);
    return hud;
}

} // namespace scenes::forklift
