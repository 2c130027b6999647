/*
 * Feeds hand-made SDL events to the input source and reads back snapshots, then checks the camera
 * matrix that turns world positions into eye space. The input test is one running sequence on a
 * single source: each read closes a frame, dropping taps and movement but keeping keys still down,
 * so the later checks depend on the events sent before them. The matrix test needs no window or GL
 * context, since it compares plain numbers.
 */
#include "app/SdlInputSource.h"
#include "app/ViewMath.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using eng::KeyCode;

// The event is zeroed first, so the fields a test leaves out hold no stray values.
SDL_Event key(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.scancode = scancode;
    event.key.repeat = repeat;
    return event;
}

bool held(const eng::InputSnapshot& snapshot, KeyCode code) {
    return snapshot.held.test(static_cast<std::size_t>(code));
}

TEST(SdlInputSourceTest, EventsBecomeTheFramesSnapshot) {
    SdlInputSource source;
    // SDL counts y from the top, so the height is needed to flip it: 720 - 20 gives the 700
    // expected below.
    source.setWindowHeight(720);

    source.handleEvent(key(SDL_KEYDOWN, SDL_SCANCODE_W));
    source.handleEvent(key(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
    source.handleEvent(key(SDL_KEYUP, SDL_SCANCODE_SPACE)); // tapped between two frames
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 100;
    motion.motion.y = 20;
    motion.motion.xrel = 4;
    motion.motion.yrel = 3;
    source.handleEvent(motion);
    // Sent twice on purpose: xrel adds up to 4 + 4 = 8, and yrel to 3 + 3 = 6, negated to -6.
    source.handleEvent(motion);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    source.handleEvent(wheel);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_RIGHT;
    source.handleEvent(click);

    eng::InputSnapshot first;
    source.read(first);
    EXPECT_TRUE(held(first, KeyCode::W));
    EXPECT_TRUE(held(first, KeyCode::Space)) << "a tap shorter than a frame still counts once";
    EXPECT_TRUE(held(first, KeyCode::Mouse1));
    EXPECT_EQ(first.mousePosition, eng::Vec2(100.f, 700.f)) << "origin at the bottom left";
    EXPECT_EQ(first.mouseDelta, eng::Vec2(8.f, -6.f)) << "motion adds up, y grows upwards";
    EXPECT_EQ(first.scrollDelta, 1.f);

    // W has had no key-up, so it must stay held in the second snapshot.
    source.handleEvent(key(SDL_KEYDOWN, SDL_SCANCODE_W, 1)); // key repeat changes nothing
    eng::InputSnapshot second;
    source.read(second);
    EXPECT_TRUE(held(second, KeyCode::W));
    EXPECT_FALSE(held(second, KeyCode::Space));
    EXPECT_EQ(second.mouseDelta, eng::Vec2(0.f));
    EXPECT_EQ(second.scrollDelta, 0.f);

    source.setSuspended(true);
    eng::InputSnapshot paused;
    source.read(paused);
    EXPECT_FALSE(held(paused, KeyCode::W)) << "nothing reaches the game while paused";
    source.setSuspended(false);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    source.handleEvent(focus);
    eng::InputSnapshot unfocused;
    source.read(unfocused);
    // any() also covers the right mouse button, which was pressed and never released.
    EXPECT_FALSE(unfocused.held.any()) << "losing the keyboard releases every key";
}

TEST(ViewMathTest, EyeSpaceKeepsRightUpAndLooksForward) {
    struct Case {
        eng::Quat rotation;
        eng::Vec3 world;
        eng::Vec3 eye;
        const char* reason;
    };
    // A quarter turn about y takes +z, the engine's forward, to +x.
    const eng::Quat turnedRight = glm::angleAxis(glm::radians(90.f), eng::Vec3(0.f, 1.f, 0.f));
    const std::vector<Case> cases{
        {eng::identityRotation(), {0.f, 0.f, 5.f}, {0.f, 0.f, -5.f}, "ahead is -z in GL"},
        {eng::identityRotation(), {1.f, 2.f, 5.f}, {1.f, 2.f, -5.f}, "right and up stay"},
        {turnedRight, {5.f, 0.f, 0.f}, {0.f, 0.f, -5.f}, "turned to +x, +x is ahead"},
        {turnedRight, {5.f, 0.f, -1.f}, {1.f, 0.f, -5.f}, "and -z is on its right"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const eng::Vec4 eye = viewMatrix({0.f, 0.f, 0.f}, c.rotation) * eng::Vec4(c.world, 1.f);
        EXPECT_NEAR(eye.x, c.eye.x, 1e-4f);
        EXPECT_NEAR(eye.y, c.eye.y, 1e-4f);
        EXPECT_NEAR(eye.z, c.eye.z, 1e-4f);
    }
    // The camera stands 10 behind the point at the same height, so the point lies straight ahead
    // at eye z -10.
    const eng::Vec4 moved =
        viewMatrix({0.f, 1.f, -10.f}, eng::identityRotation()) * eng::Vec4(0.f, 1.f, 0.f, 1.f);
    EXPECT_NEAR(moved.z, -10.f, 1e-4f) << "the camera's position is taken out";
}

} // namespace
} // namespace app
