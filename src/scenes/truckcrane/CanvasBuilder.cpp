#include "crane/InfoPanelCrane.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectNode.h"
#include "platform/ui/Text.h"
#include "scenes/truckcrane/LevelParts.h"
#include "scenes/truckcrane/TruckCraneBuilders.h"
#include "scenes/truckcrane/TruckCraneDimensions.h"
#include "scenes/truckcrane/Widgets.h"
#include "vehicles/UISpeedTractor.h"

#include <cmath>
#include <string>

namespace scenes {

namespace {

using eng::Vec2;
using eng::Vec4;

const Vec4 kPanelBack{0.05f, 0.07f, 0.1f, 0.75f};
const Vec4 kMarker{1.f, 1.f, 1.f, 1.f};

// The crane's instrument panel keeps its counters (the hook may be stowed by key only while
// they read "0"), but the player reads the crane from the readout in plain words instead, so
// the panel's widgets stay out of sight under an inactive root. Its markers keep the fixed
// canvas lines the panel component uses.
void buildCranePanel(LevelParts& parts) {
    eng::Engine& engine = parts.engine;
    eng::GameObject& root = widgets::group(engine, "CranePanel");
    auto& panel = root.addComponent<game::InfoPanelCrane>();
    eng::GameObject& hidden = engine.createObject("CranePanelWidgets", &root.node());
    hidden.setActive(false);

    panel.panelCraneIm = &widgets::image(engine, "PanelBackground", hidden, {160.f, 62.f},
                                         {300.f, 112.f}, kPanelBack);
    panel.panelCraneRot =
        &widgets::image(engine, "SlewDial", hidden, {52.f, 62.f}, {64.f, 64.f}, kMarker);
    panel.panelArrowPos1 =
        &widgets::image(engine, "ExtensionMarker", hidden,
                        {game::InfoPanelCrane::kArrowPos1Max, game::InfoPanelCrane::kArrowPos1Y},
                        {8.f, 22.f}, kMarker);
    panel.panelArrowPos2 =
        &widgets::image(engine, "LuffMarker", hidden,
                        {game::InfoPanelCrane::kArrowPos2X, game::InfoPanelCrane::kArrowPos2Max},
                        {22.f, 8.f}, kMarker);
    panel.panelCraneImage =
        &widgets::image(engine, "CraneIcon", hidden, {200.f, 98.f}, {30.f, 20.f}, kMarker);
    panel.panelCraneBot =
        &widgets::image(engine, "BoomIcon", hidden, {236.f, 98.f}, {30.f, 20.f}, kMarker);

    panel.textRotation =
        &widgets::text(engine, "SlewText", hidden, {52.f, 18.f}, {60.f, 20.f}, "0");
    panel.textPosition1 =
        &widgets::text(engine, "ExtensionText", hidden, {160.f, 64.f}, {60.f, 20.f}, "0");
    panel.textPosition2 =
        &widgets::text(engine, "LuffText", hidden, {236.f, 64.f}, {50.f, 20.f}, "0");
    panel.textStartCrane =
        &widgets::text(engine, "GearText", hidden, {120.f, 98.f}, {30.f, 20.f}, "P", 18);

    // The markers start at the retracted and lowered ends of their tracks; extending and
    // raising move them across a whole track in the time of the whole motion.
    panel.rotZ = 0.f;
    panel.speesRotation = dims::kSlewSpeed;
    panel.arrowPos1 = game::InfoPanelCrane::kArrowPos1Max;
    panel.speesArrowPos1 =
        (game::InfoPanelCrane::kArrowPos1Max - game::InfoPanelCrane::kArrowPos1Min) /
        (dims::kSectionTravel / dims::kSectionSpeed);
    panel.arrowPos2 = game::InfoPanelCrane::kArrowPos2Max;
    panel.speesArrowPos2 =
        (game::InfoPanelCrane::kArrowPos2Max - game::InfoPanelCrane::kArrowPos2Min) /
        ((dims::kBoomMaxAngle - dims::kBoomMinAngle) / dims::kLuffSpeed);

    // Hidden until the first PanelCrane and IconPanelCrane calls show them.
    for (eng::Image* image :
         {panel.panelCraneIm.get(), panel.panelCraneRot.get(), panel.panelArrowPos1.get(),
          panel.panelArrowPos2.get(), panel.panelCraneImage.get(), panel.panelCraneBot.get()}) {
        image->setEnabled(false);
    }
    for (eng::Text* text : {panel.textRotation.get(), panel.textPosition1.get(),
                            panel.textPosition2.get(), panel.textStartCrane.get()}) {
        text->setEnabled(false);
    }
    parts.panel = &panel;
}

// The speedometer on the right, over the horizon: a round dial with km/h numbers every 20 along
// the needle's sweep; the needle turns about its base.
void buildSpeedGauge(LevelParts& parts) {
    eng::Engine& engine = parts.engine;
    eng::GameObject& root = widgets::group(engine, "SpeedGauge");
    const Vec2 centre{1170.f, 482.f};
    constexpr float kRadius = 80.f;
    widgets::image(engine, "GaugeFace", root, centre, Vec2(2.f * kRadius),
                   {0.08f, 0.09f, 0.11f, 0.85f}, "dial");
    constexpr float kTopKmh = 29.f * 3.6f; // the drivers feed 0 to 29 m/s
    for (int kmh = 0; kmh <= 100; kmh += 20) {
        const float t = static_cast<float>(kmh) / kTopKmh;
        const float degrees = game::UISpeedTractor::minSpeed +
                              (game::UISpeedTractor::maxSpeed - game::UISpeedTractor::minSpeed) * t;
        const float radians = degrees * 3.14159265f / 180.f;
        // The needle points up at 0 degrees and turns counter-clockwise.
        const Vec2 direction{-std::sin(radians), std::cos(radians)};
        widgets::text(engine, "GaugeNumber" + std::to_string(kmh), root,
                      centre + direction * (kRadius - 20.f), {40.f, 20.f}, std::to_string(kmh), 15);
        eng::Image& tick = widgets::image(engine, "GaugeTick" + std::to_string(kmh), root,
                                          centre + direction * (kRadius - 5.f), {3.f, 10.f},
                                          {0.9f, 0.9f, 0.9f, 1.f});
        tick.node().setEulerAngles(eng::Vec3(0.f, 0.f, degrees));
        tick.raycastTarget = false;
    }
    widgets::text(engine, "GaugeUnit", root, centre + Vec2(0.f, -34.f), {80.f, 22.f}, "km/h", 16);
    eng::Image& needle =
        widgets::image(engine, "SpeedNeedle", root, centre, {5.f, 62.f}, {1.f, 0.3f, 0.1f, 1.f});
    needle.object().getComponent<eng::RectNode>()->pivot = Vec2(0.5f, 0.05f);
    needle.node().setEulerAngles(eng::Vec3(0.f, 0.f, game::UISpeedTractor::minSpeed));
    needle.object().addComponent<game::UISpeedTractor>();
    parts.hud.speedGauge = &root;
}

// Status notes under the goal, each a picture whose name reads as words.
void buildIcons(LevelParts& parts) {
    eng::Engine& engine = parts.engine;
    eng::GameObject& root = widgets::group(engine, "Icons");
    const Vec4 note{0.95f, 0.8f, 0.2f, 0.9f};
    parts.hookIcon = &widgets::image(engine, "HookIcon", root, {640.f, 646.f}, {300.f, 30.f}, note,
                                     "Hook in reach of the crate");
    parts.couplingIcon = &widgets::image(engine, "CouplingIcon", root, {640.f, 646.f},
                                         {300.f, 30.f}, note, "Trailer in reach: J couples");
    parts.iconFrame = &widgets::image(engine, "Trailer2Frame", root, {400.f, 84.f}, {150.f, 30.f},
                                      {0.9f, 0.8f, 0.2f, 1.f});
    parts.trailer2Picture =
        &widgets::image(engine, "Trailer2Picture", root, {400.f, 84.f}, {144.f, 26.f},
                        {0.15f, 0.18f, 0.22f, 1.f}, "2nd trailer on");
    parts.hud.hint = &widgets::text(engine, "ZoneHint", root, {640.f, 566.f}, {760.f, 30.f}, "", 20,
                                    {1.f, 0.55f, 0.35f, 1.f});
    parts.hud.hint->object().setActive(false);
    for (eng::Image* hidden :
         {parts.hookIcon, parts.couplingIcon, parts.iconFrame, parts.trailer2Picture}) {
        hidden->setEnabled(false);
        hidden->raycastTarget = false;
    }
}

} // namespace

void buildCanvas(LevelParts& parts) {
    buildCranePanel(parts);
    buildSpeedGauge(parts);
    buildIcons(parts);
}

} // namespace scenes
