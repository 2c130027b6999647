/*
 * Checks the crane's information panel on its own: the slew dial, the two position markers with
 * their counters, the hook stow report and the show/hide toggles. The fixture builds the widgets
 * under one canvas, and most cases set a public field, call a panel method directly and read back
 * text, colour or position. Two helpers repeat the order in which the crane drives the extension
 * display, since the number shown depends on clamping, writing and counting in that order. The
 * stow report is the part that needs frames to run.
 */
#include "crane/InfoPanelCrane.h"

#include "platform/math/Rotation.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {

// Declared in the game namespace, outside the unnamed one below, so that it is the same type a
// friend declaration in InfoPanelCrane refers to.
struct InfoPanelCraneTestAccess {
    static bool panelShowsNext(const InfoPanelCrane& panel) { return panel.panelCrane_Script; }
};

namespace {

const eng::Vec4 kWhite{1.f, 1.f, 1.f, 1.f};
// Equality with this colour is exact, so the blue part must be written as the same 2/255 the panel
// uses.
const eng::Vec4 kGreen{0.f, 1.f, 2.f / 255.f, 1.f};

class InfoPanelCraneTest : public eng::test::SceneFixture, public ::testing::Test {
  protected:
    InfoPanelCraneTest() {
        panel.panelCraneIm = &image("panelCraneIm");
        panel.panelCraneRot = &image("panelCraneRot");
        panel.panelArrowPos1 = &image("panelArrowPos1");
        panel.panelArrowPos2 = &image("panelArrowPos2");
        panel.panelCraneImage = &image("panelCraneImage");
        panel.panelCraneBot = &image("panelCraneBot");
        panel.textRotation = &text("textRotation", "0");
        panel.textPosition1 = &text("textPosition1", "0");
        panel.textPosition2 = &text("textPosition2", "0");
        panel.textStartCrane = &text("textStartCrane", "P");
        // Both marker coordinates start inside their ranges, so a clamp in a test comes from the
        // value that test sets.
        panel.arrowPos1 = 150.f;
        panel.arrowPos2 = 50.f;
        // One frame runs before each test, so first-frame work is over when the test changes
        // fields.
        frame();
    }

    // Widgets are children of the canvas and inherit its rotation, which the world-space dial test
    // relies on.
    eng::Image& image(std::string_view name) { return add<eng::Image>(object(name, &canvas)); }
    eng::Text& text(std::string_view name, const char* initial) {
        auto& widget = add<eng::Text>(object(name, &canvas));
        widget.text = initial;
        return widget;
    }

    eng::GameObject& canvas = object("canvas");
    InfoPanelCrane& panel = addObjectWith<InfoPanelCrane>("panel");
};

TEST_F(InfoPanelCraneTest, SlewDialTruncatesTowardsZeroAndIsGreenNearWholeTurns) {
    struct Case {
        float rotZ;
        const char* text;
        bool green;
        const char* why;
    };
    const std::vector<Case> cases{
        {-0.9f, "0", true, "strictly between -1 and 1 reads 0; within the green band"},
        {1.2f, "1", false, "1.2 degrees is outside the ~1.15 degree band"},
        {360.f, "360", true, "a whole turn is green again"},
        {-1.5f, "-1", false, "truncation towards zero, not floor"},
        {-359.f, "-359", true, "one degree from a whole turn: green, yet the text is not 0"},
        {720.5f, "720", true, "two turns and a bit"},
        {1.1f, "1", true, "inside the band but the text is not 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        panel.rotZ = c.rotZ;
        panel.IndicatorCraneRot();
        EXPECT_EQ(panel.textRotation->text, c.text);
        // The colour follows the distance to the nearest whole turn, not the text: -359 is 1
        // degree away and green, while 1.2 is outside the band although its text is the same "1"
        // as for 1.1.
        EXPECT_EQ(panel.panelCraneRot->color == kGreen, c.green) << c.rotZ;
        EXPECT_EQ(panel.rotZ, c.rotZ) << "the dial angle is not clamped";
    }
}

TEST_F(InfoPanelCraneTest, DialTextBeyondTheIntRangeIsStillTheTruncatedAngle) {
    // Above the largest 32-bit int, 2147483647, where converting the float to int would be
    // undefined.
    panel.rotZ = 4e9f; // exactly representable
    panel.IndicatorCraneRot();
    EXPECT_EQ(panel.textRotation->text, "4000000000");
    // Below the smallest 32-bit int, -2147483648, and also exact as a float.
    panel.rotZ = -3e9f;
    panel.IndicatorCraneRot();
    EXPECT_EQ(panel.textRotation->text, "-3000000000");
    panel.rotZ = 1e20f; // past what a long long holds: 100000002004087734272 as a float
    panel.IndicatorCraneRot();
    EXPECT_EQ(panel.textRotation->text, "100000002004087734272");
}

TEST_F(InfoPanelCraneTest, DialTurnsAboutTheScreenZAxisInWorldSpace) {
    // With the canvas turned by 30 degrees, a dial set in local space would stand at 75 in the
    // world instead of 45.
    canvas.node().setEulerAngles(eng::Vec3(0.f, 0.f, 30.f));
    panel.rotZ = 45.f;
    panel.IndicatorCraneRot();
    const eng::Quat expected = eng::angleAxis(45.f, eng::Vec3(0.f, 0.f, 1.f));
    EXPECT_NEAR(eng::angleBetween(panel.panelCraneRot->node().rotation(), expected), 0.f, 1e-3f);
}

TEST_F(InfoPanelCraneTest, MarkersArePlacedBeforeTheirCoordinateIsClamped) {
    // Beyond the upper bound: the marker is drawn at 250 in this call, and the clamped coordinate
    // takes effect at the next one.
    panel.arrowPos1 = 250.f;
    panel.IndicatorCranePos1();
    const eng::Vec3 marker1 = panel.panelArrowPos1->node().position();
    EXPECT_FLOAT_EQ(marker1.x, 250.f);
    EXPECT_FLOAT_EQ(marker1.y, 39.8f);
    EXPECT_FLOAT_EQ(panel.arrowPos1, InfoPanelCrane::kArrowPos1Max);

    panel.arrowPos1 = 100.f;
    panel.IndicatorCranePos1();
    EXPECT_FLOAT_EQ(panel.arrowPos1, InfoPanelCrane::kArrowPos1Min);

    panel.arrowPos2 = 10.f;
    panel.IndicatorCranePos2();
    const eng::Vec3 marker2 = panel.panelArrowPos2->node().position();
    // The second marker moves vertically: its x stays fixed and arrowPos2 becomes its y, the
    // reverse of the first marker.
    EXPECT_FLOAT_EQ(marker2.x, 270.78f);
    EXPECT_FLOAT_EQ(marker2.y, 10.f);
    EXPECT_FLOAT_EQ(panel.arrowPos2, InfoPanelCrane::kArrowPos2Min);

    panel.arrowPos2 = 90.f;
    panel.IndicatorCranePos2();
    EXPECT_FLOAT_EQ(panel.arrowPos2, InfoPanelCrane::kArrowPos2Max);
}

// One frame of retracting as the crane drives the panel: step, InMeter, write, count.
void retractFrame(InfoPanelCrane& panel) {
    panel.arrowPos1 += panel.speesArrowPos1 * 0.02f;
    // Must come before the write: the previous frame may have left the counter one past its range,
    // and this brings it back so the text stays within bounds.
    panel.InMeter();
    panel.IndicatorCranePos1();
    // Counting after the write makes the text lag by one: the first frame shows 0 and leaves 1.
    panel.meterArrowPos1 += 1;
}

void extendFrame(InfoPanelCrane& panel) {
    // Mirror of retractFrame with the same order; only the signs of the coordinate step and of the
    // count differ.
    panel.arrowPos1 -= panel.speesArrowPos1 * 0.02f;
    panel.InMeter();
    panel.IndicatorCranePos1();
    panel.meterArrowPos1 -= 1;
}

TEST_F(InfoPanelCraneTest, CounterShownStopsAtItsRangeAndTurnsBackAtOnce) {
    // Frame n shows n - 1 until frame 1671 shows 1670. The remaining frames each clamp 1671 to
    // 1670, write it and count up again.
    for (int i = 0; i < 2000; ++i) {
        retractFrame(panel);
    }
    EXPECT_EQ(panel.textPosition1->text, "1670");
    EXPECT_EQ(panel.meterArrowPos1, 1671) << "one beyond between frames";

    // The counter goes 1671, clamped to 1670, shown, then 1669, which the next frame shows. The
    // long run past the end leaves no backlog to work off.
    extendFrame(panel);
    EXPECT_EQ(panel.textPosition1->text, "1670") << "the first frame back shows the bound";
    extendFrame(panel);
    EXPECT_EQ(panel.textPosition1->text, "1669");
}

TEST_F(InfoPanelCraneTest, CounterAtZeroSteppedDownStaysZeroAndGreen) {
    for (int i = 0; i < 3; ++i) {
        // Each frame lifts -1 back to 0, writes "0" and counts down to -1 again, so the minus sign
        // is not displayed.
        extendFrame(panel);
        EXPECT_EQ(panel.textPosition1->text, "0");
        EXPECT_EQ(panel.panelArrowPos1->color, kGreen);
    }
    EXPECT_EQ(panel.meterArrowPos1, -1);
    // Clamps -1 to 0, shows it and leaves 1; the next frame shows that 1 and leaves 2.
    retractFrame(panel);
    EXPECT_EQ(panel.textPosition1->text, "0");
    retractFrame(panel);
    EXPECT_EQ(panel.textPosition1->text, "1");
    // The counter is 2 here, no longer zero, so the marker must have lost its green.
    panel.InMeter();
    EXPECT_EQ(panel.panelArrowPos1->color, kWhite);
}

TEST_F(InfoPanelCraneTest, InMeterClampsBothCountersToTheirOwnRanges) {
    panel.meterArrowPos1 = 5000;
    panel.meterArrowPos2 = 5000;
    panel.InMeter();
    // The same input gives two results, 1670 and 1720, so swapped bounds would be caught.
    EXPECT_EQ(panel.meterArrowPos1, 1670);
    EXPECT_EQ(panel.meterArrowPos2, 1720);
    EXPECT_EQ(panel.panelArrowPos2->color, kWhite);
    panel.meterArrowPos2 = -7;
    panel.InMeter();
    EXPECT_EQ(panel.meterArrowPos2, 0);
    EXPECT_EQ(panel.panelArrowPos2->color, kGreen);
}

TEST_F(InfoPanelCraneTest, HookStowReportComparesTheDisplayedTextsEveryFrame) {
    frame();
    EXPECT_TRUE(panel.OnOffHoohIndicator_Bool) << "scene texts all read 0";

    struct Case {
        eng::Text* widget;
        const char* value;
        const char* why;
    };
    const std::vector<Case> cases{
        {panel.textRotation.get(), "1", "slew display"},
        {panel.textPosition1.get(), "12", "extension display"},
        {panel.textPosition2.get(), "-1", "luffing display, a stale negative counter"},
        {panel.textRotation.get(), "00", "texts are compared, not numbers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The display text is changed directly, with the counters and the angle untouched, because
        // the report reads what is shown.
        c.widget->text = c.value;
        frame();
        EXPECT_FALSE(panel.OnOffHoohIndicator_Bool);
        // Back to "0" and one frame later the report is true again: it is worked out afresh and
        // does not latch.
        c.widget->text = "0";
        frame();
        EXPECT_TRUE(panel.OnOffHoohIndicator_Bool);
    }
}

TEST_F(InfoPanelCraneTest, PanelIconsAndGearLetterAlternateStartingWithShowAndD) {
    const std::vector<eng::Graphic*> panelParts{
        panel.panelCraneIm.get(),   panel.panelCraneRot.get(), panel.panelArrowPos1.get(),
        panel.panelArrowPos2.get(), panel.textRotation.get(),  panel.textPosition1.get(),
        panel.textPosition2.get(),  panel.textStartCrane.get()};
    // All parts start hidden, so the first call has to show them itself for the expectations to
    // hold.
    for (eng::Graphic* part : panelParts) {
        part->setEnabled(false);
    }
    panel.panelCraneImage->setEnabled(false);

    for (bool shown : {true, false, true}) {
        panel.PanelCrane();
        for (eng::Graphic* part : panelParts) {
            EXPECT_EQ(part->enabled(), shown);
        }
        // The private flag holds what the next call will do, hence the opposite of what is shown
        // now.
        EXPECT_EQ(InfoPanelCraneTestAccess::panelShowsNext(panel), !shown);
        EXPECT_FALSE(panel.panelCraneImage->enabled()) << "the icons have their own toggle";
    }

    for (bool shown : {true, false}) {
        panel.IconPanelCrane();
        EXPECT_EQ(panel.panelCraneImage->enabled(), shown);
        EXPECT_EQ(panel.panelCraneBot->enabled(), shown);
    }

    std::string letters;
    for (int i = 0; i < 3; ++i) {
        panel.StartCraneText();
        letters += panel.textStartCrane->text;
    }
    // The letter is collected after each call, so this one string checks the starting letter and
    // the alternation.
    EXPECT_EQ(letters, "DPD");
}

} // namespace
} // namespace game
