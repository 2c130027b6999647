/*
 * Checks how keys, gamepad, mouse and virtual axes combine into named axis values. Tests script a
 * source, begin a frame, then read the smoothed value with getAxis and the unsmoothed one with
 * getAxisRaw. Key smoothing moves by 3 per second toward its target, so frames of 1/12 s give
 * steps of 0.25. Device changes show after the next frame begins, while virtual axes take effect
 * as soon as they are set or cleared.
 */
#include "InputFixture.h"

#include "platform/input/KeyNames.h"
#include "platform/log/Log.h"

#include <optional>
#include <string>
#include <vector>

namespace eng::test {
namespace {

// A quarter of the full range per frame at 3 per second.
constexpr float kQuarterStep = 1.0f / 12.0f;
// Smoothed values are sums of rounded float steps, so they are compared with this margin.
constexpr float kTolerance = 1e-5f;

using AxisTest = InputFixture;

TEST_F(AxisTest, HorizontalSmoothingRisesFallsAndSnapsThroughZero) {
    struct Step {
        const char* reason;
        std::vector<KeyCode> press;
        std::vector<KeyCode> release;
        float value;
        float raw;
    };
    // The rows run in order on one Input, each starting from the value the last one left. Snapping
    // drops the value to 0 before the step: from 0.5, pressing A gives 0 - 0.25 = -0.25, where
    // plain smoothing would give 0.25. With both keys held the target is 0, so 0.5 falls to 0.25
    // and then to 0.
    const std::vector<Step> steps = {
        {"D goes down", {KeyCode::D}, {}, 0.25f, 1.0f},
        {"rising", {}, {}, 0.5f, 1.0f},
        {"rising", {}, {}, 0.75f, 1.0f},
        {"reaches 1 after 1/3 s", {}, {}, 1.0f, 1.0f},
        {"stays at 1", {}, {}, 1.0f, 1.0f},
        {"released: gravity", {}, {KeyCode::D}, 0.75f, 0.0f},
        {"gravity", {}, {}, 0.5f, 0.0f},
        {"opposite key snaps to 0 first", {KeyCode::A}, {}, -0.25f, -1.0f},
        {"falling", {}, {}, -0.5f, -1.0f},
        {"reversed while held snaps", {KeyCode::RightArrow}, {KeyCode::A}, 0.25f, 1.0f},
        {"rising", {}, {}, 0.5f, 1.0f},
        {"both held: target 0", {KeyCode::LeftArrow}, {}, 0.25f, 0.0f},
        {"both held", {}, {}, 0.0f, 0.0f},
        {"both held stays 0", {}, {}, 0.0f, 0.0f},
        {"all released", {}, {KeyCode::LeftArrow, KeyCode::RightArrow}, 0.0f, 0.0f},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.reason);
        for (KeyCode code : step.press) {
            source.press(code);
        }
        for (KeyCode code : step.release) {
            source.release(code);
        }
        frame(kQuarterStep);
        EXPECT_NEAR(input.getAxis("Horizontal"), step.value, kTolerance);
        EXPECT_EQ(input.getAxisRaw("Horizontal"), step.raw);
        EXPECT_EQ(input.getAxis("Vertical"), 0.0f);
    }
}

TEST_F(AxisTest, FullValueIsExactAfterHoldingAThirdOfASecond) {
    source.press(KeyCode::W);
    // 20 frames make 1/3 s, just enough for a full rise at 3 per second. The comparison is exact,
    // so rounding must not leave the value a little under 1.
    frames(20, 1.0f / 60.0f);
    EXPECT_EQ(input.getAxis("Vertical"), 1.0f);
}

TEST(AxisKeys, EachDrivingKeyMovesItsAxisOnly) {
    struct Case {
        KeyCode key;
        const char* axis;
        const char* other;
        float sign;
    };
    const std::vector<Case> cases = {
        {KeyCode::LeftArrow, "Horizontal", "Vertical", -1.0f},
        {KeyCode::A, "Horizontal", "Vertical", -1.0f},
        {KeyCode::RightArrow, "Horizontal", "Vertical", 1.0f},
        {KeyCode::D, "Horizontal", "Vertical", 1.0f},
        {KeyCode::DownArrow, "Vertical", "Horizontal", -1.0f},
        {KeyCode::S, "Vertical", "Horizontal", -1.0f},
        {KeyCode::UpArrow, "Vertical", "Horizontal", 1.0f},
        {KeyCode::W, "Vertical", "Horizontal", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(keyName(c.key)));
        // A new source and Input per case keep the previous key's value from carrying over.
        ScriptedInputSource source;
        Input input;
        source.press(c.key);
        input.beginFrame(&source, kQuarterStep);
        EXPECT_NEAR(input.getAxis(c.axis), 0.25f * c.sign, kTolerance);
        EXPECT_EQ(input.getAxisRaw(c.axis), c.sign);
        EXPECT_EQ(input.getAxisRaw(c.other), 0.0f);
    }
}

TEST(AxisSources, LargestMagnitudeWinsAndIsClamped) {
    struct Case {
        const char* reason;
        int keyFrames; // frames of D held at a quarter step each
        float gamepad;
        std::optional<float> virtualValue;
        float value;
        float raw;
    };
    // The sign plays no part in the choice: three frames of D give 0.75, which beats -0.5. The raw
    // value uses the unsmoothed key, so a virtual -0.9 beats 0.25 in getAxis but loses to 1 in
    // getAxisRaw.
    const std::vector<Case> cases = {
        {"gamepad larger than keys", 1, 0.5f, {}, 0.5f, 1.0f},
        {"keys larger than opposite gamepad", 3, -0.5f, {}, 0.75f, 1.0f},
        {"gamepad alone", 0, -0.8f, {}, -0.8f, -0.8f},
        {"gamepad beyond range is clamped", 0, 1.5f, {}, 1.0f, 1.0f},
        {"virtual larger than smoothed keys, not raw", 1, 0.0f, -0.9f, -0.9f, 1.0f},
        {"virtual smaller than gamepad", 0, -0.6f, 0.1f, -0.6f, -0.6f},
        {"virtual smaller than keys", 2, 0.0f, 0.3f, 0.5f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        ScriptedInputSource source;
        Input input;
        if (c.keyFrames > 0) {
            source.press(KeyCode::D);
        }
        source.setGamepad(c.gamepad, 0.0f);
        // At least one frame must run even without keys, or the gamepad value would not have been
        // read.
        for (int i = 0; i < std::max(c.keyFrames, 1); ++i) {
            input.beginFrame(&source, kQuarterStep);
        }
        if (c.virtualValue) {
            input.setVirtualAxis("Horizontal", *c.virtualValue);
        }
        EXPECT_NEAR(input.getAxis("Horizontal"), c.value, kTolerance);
        EXPECT_NEAR(input.getAxisRaw("Horizontal"), c.raw, kTolerance);
    }
}

TEST_F(AxisTest, ClearedVirtualAxisGivesWayToDevices) {
    source.setGamepad(0.0f, 0.2f);
    frame();
    input.setVirtualAxis("Vertical", -1.0f);
    EXPECT_EQ(input.getAxis("Vertical"), -1.0f);
    frame();
    EXPECT_EQ(input.getAxis("Vertical"), -1.0f) << "virtual value persists across frames";
    input.clearVirtualAxis("Vertical");
    EXPECT_FLOAT_EQ(input.getAxis("Vertical"), 0.2f);
}

TEST_F(AxisTest, MouseAxesScaleThisFramesMotion) {
    // Motion and scroll are scaled by 0.1: 30 gives 3, and two scroll steps add up to 0.2. They
    // last one frame, while the pointer position keeps the sum.
    source.moveMouse({30.0f, -20.0f});
    source.scroll(1.0f);
    source.scroll(1.0f);
    frame();
    EXPECT_FLOAT_EQ(input.getAxis("Mouse X"), 3.0f);
    EXPECT_FLOAT_EQ(input.getAxis("Mouse Y"), -2.0f);
    EXPECT_FLOAT_EQ(input.getAxis("Mouse ScrollWheel"), 0.2f);
    frame();
    EXPECT_EQ(input.getAxis("Mouse X"), 0.0f);
    EXPECT_EQ(input.getAxis("Mouse Y"), 0.0f);
    EXPECT_EQ(input.getAxis("Mouse ScrollWheel"), 0.0f);
    EXPECT_EQ(input.mousePosition(), Vec2(30.0f, -20.0f));
}

TEST_F(AxisTest, UnknownAxisLogsOncePerName) {
    LogCapture log;
    frame();
    EXPECT_EQ(input.getAxis("Jump"), 0.0f);
    EXPECT_EQ(input.getAxisRaw("Jump"), 0.0f);
    frame();
    EXPECT_EQ(input.getAxis("Jump"), 0.0f);
    EXPECT_EQ(input.getAxis("horizontal"), 0.0f) << "names are case-sensitive";
    // Names that are set up add no line, so the total below stays at two.
    for (const char* known :
         {"Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel"}) {
        input.getAxis(known);
    }
    EXPECT_EQ(log.count("Input axis not set up: Jump"), 1);
    EXPECT_EQ(log.count("Input axis not set up: horizontal"), 1);
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(AxisTest, VirtualAxisCanDefineNewNames) {
    LogCapture log;
    input.setVirtualAxis("Throttle", 0.4f);
    EXPECT_FLOAT_EQ(input.getAxis("Throttle"), 0.4f);
    input.setVirtualAxis("Throttle", -0.7f);
    EXPECT_FLOAT_EQ(input.getAxisRaw("Throttle"), -0.7f);
    EXPECT_TRUE(log.lines().empty());
    // Once cleared, the name is unknown again and is logged for the first time.
    input.clearVirtualAxis("Throttle");
    EXPECT_EQ(input.getAxis("Throttle"), 0.0f);
    EXPECT_EQ(log.count("Input axis not set up: Throttle"), 1);
}

TEST_F(AxisTest, VirtualAxisTableIsBounded) {
    LogCapture log;
    // The distinct values i / 100 show later that freeing one slot leaves others alone, as Axis15
    // still reads 0.15.
    for (int i = 0; i < Input::kMaxVirtualAxes; ++i) {
        input.setVirtualAxis("Axis" + std::to_string(i), static_cast<float>(i) / 100.0f);
    }
    input.setVirtualAxis("OneTooMany", 1.0f);
    EXPECT_EQ(log.count("Too many virtual axes, ignored: OneTooMany"), 1);
    input.clearVirtualAxis("Axis3");
    input.setVirtualAxis("OneTooMany", 1.0f);
    EXPECT_EQ(input.getAxis("OneTooMany"), 1.0f) << "a cleared slot is reused";
    EXPECT_FLOAT_EQ(input.getAxis("Axis15"), 0.15f) << "others keep their values";

    // One character over the limit is enough to be logged as too long.
    const std::string longName(Input::kMaxAxisNameLength + 1, 'x');
    input.setVirtualAxis(longName, 1.0f);
    EXPECT_EQ(log.count("Virtual axis name too long: " + longName), 1);
}

} // namespace
} // namespace eng::test
