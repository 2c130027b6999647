#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <array>
#include <cstdint>

namespace eng {
class Image;
class Text;
} // namespace eng

namespace game {

// The crane's on-screen instrument panel: a slew dial with its number, an extension marker
// and a luffing marker with their frame counters, a gear letter and two icons. The crane
// controller steps rotZ, arrowPos1/2 and meterArrowPos1/2 and calls the Indicator operations
// while it moves; the panel itself only recomputes OnOffHoohIndicator_Bool (all three numbers
// read "0") every frame. Marker coordinates are canvas units. Main thread only.
class InfoPanelCrane : public eng::Component {
  public:
    eng::Ref<eng::Image> panelCraneIm; // background
    eng::Ref<eng::Image> panelCraneRot; // slew dial, turned by rotZ
    eng::Ref<eng::Image> panelArrowPos1; // extension marker
    eng::Ref<eng::Image> panelArrowPos2; // luffing marker
    eng::Ref<eng::Image> panelCraneImage; // first icon
    eng::Ref<eng::Image> panelCraneBot; // second icon
    float rotZ = 0.f; // slew dial angle, degrees; unbounded
    float speesRotation = 0.f; // dial degrees per second of slewing
    eng::Ref<eng::Text> textRotation;
    eng::Ref<eng::Text> textPosition1;
    std::int32_t meterArrowPos1 = 0; // extension counter, shown in [0, 1670]
    float arrowPos1 = 0.f; // extension marker x, kept in [113.6892, 208.3227]
    float speesArrowPos1 = 0.f; // per second
    eng::Ref<eng::Text> textPosition2;
    std::int32_t meterArrowPos2 = 0; // luffing counter, shown in [0, 1720]
    float arrowPos2 = 0.f; // luffing marker y, kept in [23.9, 87.3]
    float speesArrowPos2 = 0.f; // per second
    bool OnOffHoohIndicator_Bool = false; // all three numbers read "0"; recomputed every frame

  private:
    bool panelCrane_Script = true; // the next PanelCrane call shows the panel
    bool IconPanelPrane_Bool = true; // the next IconPanelCrane call shows the icons

  public:
    eng::Ref<eng::Text> textStartCrane; // gear letter

  private:
    bool startCraneText_Bool = true; // the next StartCraneText call writes "D"

  public:
    static constexpr float kArrowPos1Min = 113.6892f;
    static constexpr float kArrowPos1Max = 208.3227f;
    static constexpr float kArrowPos1Y = 39.8f;
    static constexpr float kArrowPos2Min = 23.9f;
    static constexpr float kArrowPos2Max = 87.3f;
    static constexpr float kArrowPos2X = 270.78f;
    static constexpr std::int32_t kMeterArrowPos1Max = 1670;
    static constexpr std::int32_t kMeterArrowPos2Max = 1720;

    // Turns the dial to rotZ about the screen's Z axis, colours it (green near a whole turn)
    // and writes rotZ truncated towards zero.
    void IndicatorCraneRot();
    // Places the extension marker at (arrowPos1, 39.8), then clamps arrowPos1 and writes
    // meterArrowPos1.
    void IndicatorCranePos1();
    // Places the luffing marker at (270.78, arrowPos2), then clamps arrowPos2 and writes
    // meterArrowPos2.
    void IndicatorCranePos2();
    // Clamps both counters to their ranges and colours each marker green at 0.
    void InMeter();
    // OnOffHoohIndicator_Bool = all three displayed numbers read "0".
    void OnOffHoohIndicator();
    // Alternately show and hide (starting with show): the panel; the two icons.
    void PanelCrane();
    void IconPanelCrane();
    // Alternately writes "D" and "P" (starting with "D") into textStartCrane.
    void StartCraneText();

    void onFrame() override;

  private:
    friend struct InfoPanelCraneTestAccess;

    static void writeNumber(eng::Text& text, std::int32_t value);
};

} // namespace game
