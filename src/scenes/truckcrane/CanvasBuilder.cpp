#include "crane/InfoPanelCrane.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectNode.h"
#include "platform/ui/Text.h"
#include "scenes/truckcrane/LevelParts.h"
#include "scenes/truckcrane/TruckCraneBuilders.h"
#include "scenes/truckcrane/TruckCraneDimensions.h"
#include "scenes/truckcrane/Widgets.h"
#include "vehicles/UISpeedTractor.h"

namespace scenes {

namespace {

using eng::Vec2;
using eng::Vec4;

const Vec4 kPanelBack{0.05f, 0.07f, 0.1f, 0.75f};
const Vec4 kMarker{1.f, 1.f, 1.f, 1.f};

// The crane's panel in the bottom-left corner, hidden until the crane vehicle's engine starts.
// Its markers move along the fixed canvas lines the panel component uses: the extension
// marker along y = 39.8 between x 113.7 and 208.3, the luffing marker along x = 270.78
// between y 23.9 and 87.3.
void buildCranePanel(LevelParts& parts) {
    eng::Engine& engine = parts.engine;
    eng::GameObject& root = widgets::group(engine, "CranePanel");
    auto& panel = root.addComponent<game::InfoPanelCrane>();

    panel.panelCraneIm =
        &widgets::image(engine, "PanelBackground", root, {160.f, 62.f}, {300.f, 112.f}, kPanelBack);
    panel.panelCraneRot =
        &widgets::image(engine, "SlewDial", root, {52.f, 62.f}, {64.f, 64.f}, kMarker, "slew");
    panel.panelArrowPos1 =
        &widgets::image(engine, "ExtensionMarker", root,
                        {game::InfoPanelCrane::kArrowPos1Max, game::InfoPanelCrane::kArrowPos1Y},
                        {8.f, 22.f}, kMarker);
    panel.panelArrowPos2 =
        &widgets::image(engine, "LuffMarker", root,
                        {game::InfoPanelCrane::kArrowPos2X, game::InfoPanelCrane::kArrowPos2Max},
                        {22.f, 8.f}, kMarker);
    panel.panelCraneImage =
        &widgets::image(engine, "CraneIcon", root, {200.f, 98.f}, {30.f, 20.f}, kMarker, "crane");
    panel.panelCraneBot =
        &widgets::image(engine, "BoomIcon", root, {236.f, 98.f}, {30.f, 20.f}, kMarker, "boom");

    panel.textRotation = &widgets::text(engine, "SlewText", root, {52.f, 18.f}, {60.f, 20.f}, "0");
    panel.textPosition1 =
        &widgets::text(engine, "ExtensionText", root, {160.f, 64.f}, {60.f, 20.f}, "0");
    panel.textPosition2 =
        &widgets::text(engine, "LuffText", root, {236.f, 64.f}, {50.f, 20.f}, "0");
    panel.textStartCrane =
        &widgets::text(engine, "GearText", root, {120.f, 98.f}, {30.f, 20.f}, "P", 18);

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

// Speed gauge in the bottom-right corner: the needle turns about its base.
void buildSpeedGauge(LevelParts& parts) {
    eng::Engine& engine = parts.engine;
    eng::GameObject& root = widgets::group(engine, "SpeedGauge");
    const Vec2 centre{1180.f, 90.f};
    widgets::image(engine, "GaugeFace", root, centre, {150.f, 150.f}, {0.1f, 0.1f, 0.12f, 0.8f},
                   "speed");
    eng::Image& needle =
        widgets::image(engine, "SpeedNeedle", root, centre, {6.f, 62.f}, {1.f, 0.3f, 0.1f, 1.f});
    needle.object().getComponent<eng::RectNode>()->pivot = Vec2(0.5f, 0.05f);
    needle.node().setEulerAngles(eng::Vec3(0.f, 0.f, game::UISpeedTractor::minSpeed));
    needle.object().addComponent<game::UISpeedTractor>();
}

// Status icons along the top-left edge.
void buildIcons(LevelParts& parts) {
    eng::Engine& engine = parts.engine;
    eng::GameObject& root = widgets::group(engine, "Icons");
    const Vec2 size{46.f, 36.f};
    parts.headlightsIcon = &widgets::image(engine, "HeadlightsIcon", root, {40.f, 690.f}, size,
                                           widgets::kDim, "headlights");
    parts.indicatorIcon = &widgets::image(engine, "IndicatorIcon", root, {95.f, 690.f}, size,
                                          widgets::kDim, "indicators");
    parts.hookIcon =
        &widgets::image(engine, "HookIcon", root, {150.f, 690.f}, size, widgets::kWhite, "hook");
    parts.couplingIcon = &widgets::image(engine, "CouplingIcon", root, {205.f, 690.f}, size,
                                         widgets::kWhite, "couple");
    parts.iconFrame = &widgets::image(engine, "Trailer2Frame", root, {290.f, 690.f}, {76.f, 44.f},
                                      {0.9f, 0.8f, 0.2f, 1.f});
    parts.trailer2Picture = &widgets::image(engine, "Trailer2Picture", root, {290.f, 690.f},
                                            {68.f, 36.f}, widgets::kWhite, "trailer 2");
    for (eng::Image* hidden :
         {parts.hookIcon, parts.couplingIcon, parts.iconFrame, parts.trailer2Picture}) {
        hidden->setEnabled(false);
    }
}

} // namespace

void buildCanvas(LevelParts& parts) {
    buildCranePanel(parts);
    buildSpeedGauge(parts);
    buildIcons(parts);
}

} // namespace scenes
