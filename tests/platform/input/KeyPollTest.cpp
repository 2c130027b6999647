/*
 * Checks what getKey, getKeyDown and getKeyUp report frame by frame for device keys, mouse buttons
 * and virtual keys. A test changes the scripted source or a virtual key, begins a frame so that
 * Input takes the change in, and compares the answers. Down and up are edges that last one frame,
 * so the number of frames between checks matters. Pointer position and cursor state are checked
 * for surviving a frame too.
 */
#include "InputFixture.h"

#include <string>
#include <vector>

namespace eng::test {
namespace {

// The expected answers of the three polls: held and down are both true in the frame of the press,
// up alone in the frame of the release.
struct Polls {
    bool held, down, up;
};

void expectPolls(const Input& input, KeyCode code, Polls want) {
    EXPECT_EQ(input.getKey(code), want.held);
    EXPECT_EQ(input.getKeyDown(code), want.down);
    EXPECT_EQ(input.getKeyUp(code), want.up);
}

using KeyPollTest = InputFixture;

TEST_F(KeyPollTest, PressedOnlyInFirstFrameHeldWhileDownReleasedInFrameAfter) {
    struct Step {
        const char* reason;
        void (*script)(ScriptedInputSource&);
        Polls want;
    };
    const std::vector<Step> steps = {
        {"nothing yet", [](ScriptedInputSource&) {}, {false, false, false}},
        {"goes down", [](ScriptedInputSource& s) { s.press(KeyCode::Space); }, {true, true, false}},
        {"still down", [](ScriptedInputSource&) {}, {true, false, false}},
        {"still down later", [](ScriptedInputSource&) {}, {true, false, false}},
        {"goes up",
         [](ScriptedInputSource& s) { s.release(KeyCode::Space); },
         {false, false, true}},
        {"stays up", [](ScriptedInputSource&) {}, {false, false, false}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.reason);
        // The script must run before frame(), which is where Input reads the source.
        step.script(source);
        frame();
        expectPolls(input, KeyCode::Space, step.want);
        EXPECT_FALSE(input.getKey(KeyCode::Return)) << "other keys untouched";
    }
}

TEST_F(KeyPollTest, TapIsHeldForExactlyOneFrame) {
    // Press and release both fall before the frame, yet the key counts as held for it and as
    // released in the next.
    source.tap(KeyCode::E);
    frame();
    expectPolls(input, KeyCode::E, {true, true, false});
    EXPECT_TRUE(input.anyKeyDown());
    frame();
    expectPolls(input, KeyCode::E, {false, false, true});
    EXPECT_FALSE(input.anyKeyDown());
    frame();
    expectPolls(input, KeyCode::E, {false, false, false});
}

TEST_F(KeyPollTest, UnassignedAndOutOfRangeCodesNeverReport) {
    // The scripted source accepts bit 0, so None is really "held" in the device state.
    source.press(KeyCode::None);
    source.press(KeyCode::A);
    const std::vector<std::pair<int, const char*>> codes = {
        {0, "None"},
        {-1, "negative"},
        {kKeyCodeCount, "one past the end"},
        {100000, "far out"},
    };
    // Frame 0 presses, frame 1 holds and frame 2 releases, so None would have had a chance to show
    // in held, down and up. The release in the last frame is also what A reports after the loop.
    for (int f = 0; f < 3; ++f) {
        if (f == 2) {
            source.releaseAll();
        }
        frame();
        for (const auto& [code, reason] : codes) {
            SCOPED_TRACE(std::string(reason) + ", frame " + std::to_string(f));
            expectPolls(input, static_cast<KeyCode>(code), {false, false, false});
        }
    }
    EXPECT_TRUE(input.getKeyUp(KeyCode::A)) << "real key still reports";
}

TEST_F(KeyPollTest, MouseButtonsMapToMouseKeyCodes) {
    source.press(KeyCode::Mouse1);
    frame();
    EXPECT_TRUE(input.getMouseButton(1));
    EXPECT_TRUE(input.getMouseButtonDown(1));
    EXPECT_FALSE(input.getMouseButton(0));
    // Mouse codes end at Mouse6, so -1 and 7 lie just outside the buttons and read as not held.
    EXPECT_FALSE(input.getMouseButton(-1));
    EXPECT_FALSE(input.getMouseButton(7));
    source.release(KeyCode::Mouse1);
    source.press(KeyCode::Mouse6);
    frame();
    EXPECT_TRUE(input.getMouseButtonUp(1));
    EXPECT_TRUE(input.getMouseButton(6));
}

TEST_F(KeyPollTest, NullSourceReleasesEverythingAndKeepsPointerPosition) {
    source.press(KeyCode::LeftShift);
    source.setMousePosition({120.0f, 40.0f});
    source.moveMouse({5.0f, 0.0f});
    frame();
    EXPECT_EQ(input.mousePosition(), Vec2(125.0f, 40.0f));
    EXPECT_EQ(input.mouseDelta(), Vec2(5.0f, 0.0f));
    // Without a source the held keys are let go, with an up edge, and the motion is zeroed; the
    // position stays at 120 + 5 = 125.
    input.beginFrame(nullptr, 1.0f / 60.0f);
    expectPolls(input, KeyCode::LeftShift, {false, false, true});
    EXPECT_EQ(input.mousePosition(), Vec2(125.0f, 40.0f));
    EXPECT_EQ(input.mouseDelta(), Vec2(0.0f, 0.0f));
}

TEST_F(KeyPollTest, CursorStateIsStored) {
    EXPECT_EQ(input.cursorLock(), CursorLockMode::None);
    EXPECT_TRUE(input.cursorVisible());
    input.setCursorLock(CursorLockMode::Locked);
    input.setCursorVisible(false);
    frame();
    EXPECT_EQ(input.cursorLock(), CursorLockMode::Locked);
    EXPECT_FALSE(input.cursorVisible());
}

TEST_F(KeyPollTest, VirtualKeyReadsAsHeldAndATapShorterThanAFrameIsSeenOnce) {
    input.setVirtualKey(KeyCode::L, true);
    frame();
    expectPolls(input, KeyCode::L, {true, true, false});
    frame();
    expectPolls(input, KeyCode::L, {true, false, false});
    input.setVirtualKey(KeyCode::L, false);
    frame();
    expectPolls(input, KeyCode::L, {false, false, true});

    // Both calls come before the frame. The press has to be remembered, or the key would look
    // untouched when the frame starts.
    input.setVirtualKey(KeyCode::H, true);
    input.setVirtualKey(KeyCode::H, false);
    frame();
    expectPolls(input, KeyCode::H, {true, true, false});
    frame();
    expectPolls(input, KeyCode::H, {false, false, true});

    input.setVirtualKey(KeyCode::None, true);
    frame();
    EXPECT_FALSE(input.getKey(KeyCode::None));
}

TEST_F(KeyPollTest, VirtualKeyAndDeviceKeyHeldTogetherReleaseOnlyWhenBothLetGo) {
    source.press(KeyCode::R);
    input.setVirtualKey(KeyCode::R, true);
    frame();
    // The virtual key still holds R, so there is neither an up edge now nor a new down edge.
    source.release(KeyCode::R);
    frame();
    expectPolls(input, KeyCode::R, {true, false, false});
    input.setVirtualKey(KeyCode::R, false);
    frame();
    expectPolls(input, KeyCode::R, {false, false, true});
}

} // namespace
} // namespace eng::test
