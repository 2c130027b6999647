/*
 * Drives linear slide components frame by frame in a test scene and checks where the moved parts
 * end up, in local coordinates. A typed fixture runs one set of tests on both one-part slides, and
 * a separate test covers the two-part slide. A test sets its input through button methods or
 * pressed keys, advances frames, then reads the local position. Input stays on until it is stopped
 * or released, so later steps build on the position and input left by earlier ones.
 */
#include "machines/MovePos.h"
#include "machines/MovePos2.h"
#include "machines/moveposyeni.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using eng::KeyCode;
using eng::Vec3;

constexpr KeyCode kModifier = KeyCode::Alpha1;
constexpr KeyCode kForward = KeyCode::Equals;
constexpr KeyCode kBack = KeyCode::Minus;

// Checks per axis, so a failure names the axis that is off. The default tolerance is far below the
// usual 0.02 step, so one step too many or too few cannot pass.
void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A slide under a moved parent (end positions are local), from (0, 0, 0) towards the
// extended end (1, 0, 0) or the retracted end (-1, 0, 0).
template <class Slide> struct SlideTest : eng::test::SceneFixture, ::testing::Test {
    SlideTest() {
        // The parent's offset keeps local and world positions apart, so a slide that mixed up the
        // two would miss the expected values.
        machine.node().setPosition(Vec3(5.f, 2.f, 0.f));
        slide.target = &part.node();
        slide.forwardPos = Vec3(1.f, 0.f, 0.f);
        slide.rearPos = Vec3(-1.f, 0.f, 0.f);
        slide.KeyAB = kModifier;
        slide.KeyFOR = kForward;
        slide.KeyBAK = kBack;
        // One unit per second gives 0.02 per default frame, the step that most expected values are
        // built from.
        slide.speed = 1.f;
    }
    Vec3 at() const { return part.node().localPosition(); }

    // Members initialise in declaration order: the machine must exist before the part is parented
    // to it and the slide is added to it.
    eng::GameObject& machine = object("machine");
    eng::GameObject& part = object("part", &machine);
    Slide& slide = add<Slide>(machine);
};

// Both one-part slide types behave the same.
using SlideTypes = ::testing::Types<game::MovePos, game::moveposyeni>;
TYPED_TEST_SUITE(SlideTest, SlideTypes);

// Members are reached through this-> because the base class depends on the type parameter.
TYPED_TEST(SlideTest, MoveTowardsRule) {
    struct Case {
        Vec3 start;
        float speed;
        float frameSeconds;
        int frames;
        Vec3 expected;
        const char* reason;
    };
    // Worked values: 60 frames could cover 1.2 but stop at 1; 10 x 1/3 is about 3.33, also beyond
    // the end. At speed -1, 100 steps take 0.5 down to -1.5. In the last case the distance to the
    // end is sqrt(1 + 0.09) = 1.0440307, which scales the step.
    const std::vector<Case> cases = {
        {Vec3(0.f), 1.f, 0.02f, 1, Vec3(0.02f, 0.f, 0.f), "one step of speed x frame time"},
        {Vec3(0.f), 1.f, 0.02f, 60, Vec3(1.f, 0.f, 0.f), "lands exactly on the end, no overshoot"},
        {Vec3(0.f), 10.f, 1.f / 3.f, 1, Vec3(1.f, 0.f, 0.f), "a long frame lands on the end"},
        {Vec3(1.f, 0.f, 0.f), 1.f, 0.02f, 5, Vec3(1.f, 0.f, 0.f), "at the end it stays there"},
        {Vec3(0.f), 0.f, 0.02f, 10, Vec3(0.f), "speed 0 leaves the part"},
        {Vec3(0.5f, 0.f, 0.f), -1.f, 0.02f, 100, Vec3(-1.5f, 0.f, 0.f),
         "negative speed moves away without limit, past the other end"},
        {Vec3(0.f, 0.3f, 0.f), 1.f, 0.02f, 1,
         Vec3(0.f, 0.3f, 0.f) + Vec3(1.f, -0.3f, 0.f) * (0.02f / 1.0440307f),
         "along the straight line from where it is, not along the ends' line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // All cases share one slide, so each sets its own start and speed, and stops the button
        // before the next case begins.
        this->part.node().setLocalPosition(c.start);
        this->slide.speed = c.speed;
        this->slide.birincikoluzaltbuton();
        this->frames(c.frames, c.frameSeconds);
        this->slide.birincikoluzaltbutondur();
        expectNear(this->at(), c.expected);
    }
}

TYPED_TEST(SlideTest, ButtonsAndKeysAddUpInOneFrame) {
    this->press(kModifier);
    this->press(kForward);
    this->frame();
    expectNear(this->at(), Vec3(0.02f, 0.f, 0.f));

    this->slide.birincikoluzaltbuton();
    this->frame();
    // From 0.02, two steps of 0.02 in the same frame give 0.06.
    expectNear(this->at(), Vec3(0.06f, 0.f, 0.f)); // button step, then key step

    this->slide.birincikoluzaltbutondur();
    this->release(kForward);
    this->press(kBack);
    this->slide.birincikolkisaltbuton();
    this->frame();
    // The modifier is still held, so the retract button and the back key each take 0.02 off 0.06.
    expectNear(this->at(), Vec3(0.02f, 0.f, 0.f));
}

TYPED_TEST(SlideTest, ExtendRunsBeforeRetract) {
    // On the retracted end: extend leaves it, then retract brings it back. The other order
    // would end one step out.
    this->part.node().setLocalPosition(Vec3(-1.f, 0.f, 0.f));
    this->slide.birincikoluzaltbuton();
    this->slide.birincikolkisaltbuton();
    this->frame();
    expectNear(this->at(), Vec3(-1.f, 0.f, 0.f));

    // On the extended end, the extend step holds and retract moves it in.
    this->part.node().setLocalPosition(Vec3(1.f, 0.f, 0.f));
    // Both buttons are still on from the first half. In the opposite order the part would go to
    // 0.98 and return to 1.
    this->frame();
    expectNear(this->at(), Vec3(0.98f, 0.f, 0.f));
}

TYPED_TEST(SlideTest, KeysNeedTheModifierAndAnAssignedKey) {
    this->press(kForward);
    this->frames(3);
    expectNear(this->at(), Vec3(0.f));

    this->release(kForward);
    this->press(kModifier);
    this->slide.KeyFOR = KeyCode::None;
    this->slide.KeyBAK = KeyCode::None;
    this->frames(3);
    expectNear(this->at(), Vec3(0.f));
}

TYPED_TEST(SlideTest, APartDestroyedDuringPlayIsSkipped) {
    this->slide.birincikoluzaltbuton();
    this->frame();
    // The button is still on, so the following frames do ask for a step on the missing part.
    this->engine.destroy(&this->part);
    this->frames(3); // the reference reads null: no step, no crash
    EXPECT_EQ(this->slide.target.get(), nullptr);
}

TEST(MovePos2Test, BothPartsMoveTogetherAndTheShorterWayArrivesFirst) {
    eng::test::SceneFixture scene;
    eng::GameObject& machine = scene.object("machine");
    eng::GameObject& first = scene.object("first", &machine);
    eng::GameObject& second = scene.object("second", &machine);
    auto& slides = scene.add<game::MovePos2>(machine);
    slides.target = &first.node();
    slides.targetB = &second.node();
    slides.speed = 1.f;
    slides.KeyAB = kModifier;
    slides.KeyFOR = kForward;
    slides.KeyBAK = kBack;
    slides.forwardPos = Vec3(0.f, 1.f, 0.f);
    slides.rearPos = Vec3(0.f);
    slides.forwardPosB = Vec3(0.f, 0.f, 0.4f);
    slides.rearPosB = Vec3(0.f, 0.f, -0.2f);

    scene.press(kForward);
    scene.frames(5);
    expectNear(first.node().localPosition(), Vec3(0.f)); // no modifier, no motion

    // The forward key is still held from before, so adding the modifier is enough to start the
    // motion.
    scene.press(kModifier);
    scene.frames(30); // 0.6 s: the second part arrived at 0.4 s and waits
    expectNear(first.node().localPosition(), Vec3(0.f, 0.6f, 0.f));
    expectNear(second.node().localPosition(), Vec3(0.f, 0.f, 0.4f));

    scene.release(kForward);
    scene.press(kBack);
    // 100 frames allow 2 units of travel, while each part has only 0.6 to go, so both must stop on
    // their rear ends.
    scene.frames(100);
    expectNear(first.node().localPosition(), Vec3(0.f));
    expectNear(second.node().localPosition(), Vec3(0.f, 0.f, -0.2f));
}

} // namespace
