/*
 * Draws the crane's readouts from numbers that the crane's commands step. The Indicator methods
 * each place an image and write a text, while InMeter limits the counters and so has to run before
 * the draw that should show them in range. The hook interlock compares the displayed texts rather
 * than the numbers, so it follows what was last written. The panel, icon and gear letter methods
 * are toggles that remember what their next call will do.
 */
#include "crane/InfoPanelCrane.h"

#include "platform/core/Node.h"
#include "platform/math/Rotation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace game {

namespace {
const eng::Vec4 kWhite{1.f, 1.f, 1.f, 1.f};
const eng::Vec4 kGreen{0.f, 1.f, 2.f / 255.f, 1.f};
constexpr float kDialZeroBand = 0.01f; // |quaternion z| below this reads as a whole turn

// Rewrites the widget only when the number changed; short texts reuse the string's storage.
void setText(eng::Text& widget, const char* begin, const char* end) {
    const std::string_view value(begin, static_cast<std::size_t>(end - begin));
    if (widget.text != value) {
        widget.text.assign(value);
    }
}
} // namespace

void InfoPanelCrane::writeNumber(eng::Text& text, std::int32_t value) {
    // The longest 32-bit value, -2147483648, takes 11 characters, so the conversion cannot run out
    // of room.
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    setText(text, buffer, result.ptr);
}

void InfoPanelCrane::onFrame() {
    OnOffHoohIndicator();
}

void InfoPanelCrane::IndicatorCraneRot() {
    eng::Node& dial = panelCraneRot->node();
    dial.setRotation(eng::angleAxis(rotZ, eng::Vec3(0.f, 0.f, 1.f)));
    // For a turn about Z this component is the sine of half the angle, up to sign. At 1 degree it
    // is about 0.0087 and the dial is green; at 2 degrees it is about 0.0175 and the dial is
    // white. Near 360 degrees it is close to zero again.
    const float z = dial.rotation().z;
    panelCraneRot->color = (z >= kDialZeroBand || z <= -kDialZeroBand) ? kWhite : kGreen;

    // rotZ truncated towards zero; formatted from the float so that no angle overflows an int.
    double whole = std::trunc(static_cast<double>(rotZ));
    // Angles strictly between -1 and 1 end up here and read "0", the text OnOffHoohIndicator looks
    // for.
    if (whole == 0.0) {
        whole = 0.0; // no "-0"
    }
    char buffer[48]; // a float's largest whole value has 39 digits
    // Whole values that fit a long long print the same digits as an integer, much faster.
    constexpr double kExactInteger = 9.007199254740992e15; // 2^53
    const auto written =
        std::abs(whole) < kExactInteger
            ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(whole))
            : std::to_chars(buffer, buffer + sizeof buffer, whole, std::chars_format::fixed, 0);
    setText(*textRotation, buffer, written.ptr);
}

void InfoPanelCrane::IndicatorCranePos1() {
    // The marker is placed before the limit is applied: an arrowPos1 of 210 is drawn at 210 once
    // and stored as 208.3227 for the next call.
    panelArrowPos1->node().setPosition(eng::Vec3(arrowPos1, kArrowPos1Y, 0.f));
    if (arrowPos1 < kArrowPos1Min) {
        arrowPos1 = kArrowPos1Min;
    } else if (arrowPos1 > kArrowPos1Max) {
        arrowPos1 = kArrowPos1Max;
    }
    writeNumber(*textPosition1, meterArrowPos1);
}

void InfoPanelCrane::IndicatorCranePos2() {
    panelArrowPos2->node().setPosition(eng::Vec3(kArrowPos2X, arrowPos2, 0.f));
    if (arrowPos2 < kArrowPos2Min) {
        arrowPos2 = kArrowPos2Min;
    } else if (arrowPos2 > kArrowPos2Max) {
        arrowPos2 = kArrowPos2Max;
    }
    writeNumber(*textPosition2, meterArrowPos2);
}

void InfoPanelCrane::InMeter() {
    meterArrowPos1 = std::clamp(meterArrowPos1, 0, kMeterArrowPos1Max);
    // The luffing commands step this counter after drawing, so it can arrive as -1 or 1721 and
    // leaves as 0 or 1720.
    meterArrowPos2 = std::clamp(meterArrowPos2, 0, kMeterArrowPos2Max);
    panelArrowPos1->color = meterArrowPos1 == 0 ? kGreen : kWhite;
    panelArrowPos2->color = meterArrowPos2 == 0 ? kGreen : kWhite;
}

// CraneController::pollHookKey stows the hook only while this flag is true.
void InfoPanelCrane::OnOffHoohIndicator() {
    OnOffHoohIndicator_Bool =
        textRotation->text == "0" && textPosition1->text == "0" && textPosition2->text == "0";
}

void InfoPanelCrane::PanelCrane() {
    // The flag holds the state to apply now, so it is flipped only after the widgets have taken
    // it.
    const bool show = panelCrane_Script;
    panelCraneIm->setEnabled(show);
    panelCraneRot->setEnabled(show);
    panelArrowPos1->setEnabled(show);
    panelArrowPos2->setEnabled(show);
    textRotation->setEnabled(show);
    textPosition1->setEnabled(show);
    textPosition2->setEnabled(show);
    textStartCrane->setEnabled(show);
    panelCrane_Script = !panelCrane_Script;
}

void InfoPanelCrane::IconPanelCrane() {
    panelCraneImage->setEnabled(IconPanelPrane_Bool);
    panelCraneBot->setEnabled(IconPanelPrane_Bool);
    IconPanelPrane_Bool = !IconPanelPrane_Bool;
}

void InfoPanelCrane::StartCraneText() {
    // No mode is passed in, so the letter matches crane mode only as long as calls for switching
    // on and off alternate.
    if (startCraneText_Bool) {
        textStartCrane->text = "D";
        startCraneText_Bool = false;
    } else {
        textStartCrane->text = "P";
        startCraneText_Bool = true;
    }
}

} // namespace game
