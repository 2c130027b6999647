/*
 * Checks when widgets tell their listeners about a change and when they stay silent. The first
 * tests cover SceneHook, the list of callbacks behind the button's events, above all when a
 * listener changes the hook that is calling it. The rest drive Toggle, Slider and Button directly,
 * without a pointer, and compare the recorded notifications with the exact list expected.
 */
#include "platform/ui/Button.h"
#include "platform/ui/SceneHook.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace eng::test {
namespace {

TEST(SceneHookTest, FiresListenersInBindingOrder) {
    SceneHook hook;
    std::vector<int> calls;
    for (int i = 0; i < 3; ++i) {
        // The index is captured by value, because the loop variable is gone by the time the hook
        // fires.
        hook.bind([&calls, i] { calls.push_back(i); });
    }
    hook.fire();
    // Firing does not use listeners up: the second round repeats the first.
    hook.fire();
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 2, 0, 1, 2}));
    EXPECT_EQ(hook.listenerCount(), 3);
    hook.clear();
    hook.fire();
    EXPECT_EQ(calls.size(), 6u);
    EXPECT_EQ(hook.listenerCount(), 0);
}

TEST(SceneHookTest, ListenerBoundWhileFiringRunsFromTheNextFiring) {
    SceneHook hook;
    std::vector<std::string> calls;
    // Each firing of "binder" adds one more listener: many binds force the storage to grow.
    hook.bind([&] {
        calls.push_back("binder");
        for (int i = 0; i < 20; ++i) {
            hook.bind([&calls] { calls.push_back("late"); });
        }
    });
    hook.bind([&] { calls.push_back("second"); });
    hook.fire();
    EXPECT_EQ(calls, (std::vector<std::string>{"binder", "second"}));
    // The two original listeners plus the 20 bound during the firing. They count at once, although
    // they have not run yet.
    EXPECT_EQ(hook.listenerCount(), 22);
    calls.clear();
    hook.fire();
    // The second firing runs the 22 listeners present when it began. The 20 that "binder" adds
    // this time wait for a third.
    ASSERT_EQ(calls.size(), 22u);
    EXPECT_EQ(calls[0], "binder");
    EXPECT_EQ(calls[1], "second");
    EXPECT_EQ(calls[2], "late");
}

TEST(SceneHookTest, ClearWhileFiringStopsTheRestAndKeepsLaterBinds) {
    SceneHook hook;
    std::vector<std::string> calls;
    hook.bind([&] {
        calls.push_back("clearer");
        // The running listener removes itself here and then goes on using its captures, so the
        // hook has to keep it alive until it returns.
        hook.clear();
        hook.bind([&calls] { calls.push_back("fresh"); });
        hook.fire(); // nested firing sees neither the cleared nor the fresh listener
    });
    hook.bind([&] { calls.push_back("cleared"); });
    hook.fire();
    // The nested firing ran nothing, and the outer one stopped before "cleared", which was still
    // ahead of it when the hook was emptied.
    EXPECT_EQ(calls, std::vector<std::string>{"clearer"});
    EXPECT_EQ(hook.listenerCount(), 1);
    calls.clear();
    hook.fire();
    EXPECT_EQ(calls, std::vector<std::string>{"fresh"});
}

class WidgetTest : public SceneFixture, public ::testing::Test {};

TEST_F(WidgetTest, ToggleNotifiesOnlyNewValues) {
    Toggle& toggle = addObjectWith<Toggle>("sound", true);
    std::vector<bool> seen;
    toggle.onValueChanged.addListener([&seen](bool on) { seen.push_back(on); });

    toggle.setIsOn(true); // already on
    EXPECT_TRUE(seen.empty());
    toggle.setIsOn(false);
    toggle.setIsOn(false);
    EXPECT_EQ(seen, std::vector<bool>{false});
    // Changes the value without a notification, so the list of seen values stays as it was.
    toggle.setIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(seen, std::vector<bool>{false});

    toggle.onPointerClick({}); // a click flips it
    EXPECT_FALSE(toggle.isOn());
    toggle.interactable = false;
    toggle.onPointerClick({});
    EXPECT_FALSE(toggle.isOn()) << "clicks are ignored when not interactable";
    // The second entry comes from the first click; neither the silent change nor the ignored click
    // added one.
    EXPECT_EQ(seen, (std::vector<bool>{false, false}));
}

TEST_F(WidgetTest, SliderClampsRoundsAndNotifiesChanges) {
    struct Case {
        const char* reason;
        float start;
        float set;
        bool wholeNumbers;
        float expected;
        bool fires;
    };
    // Clamping and rounding come before the comparison with the present value: from 10, setting 11
    // clamps to 10 and nothing fires, and from 3, setting 3.2 rounds to 3 with the same outcome.
    // Not-a-number needs its own rule, since it compares unequal to every value and would pass for
    // a change.
    const std::vector<Case> cases = {
        {"inside the range", 2.f, 4.5f, false, 4.5f, true},
        {"above the maximum", 2.f, 12.f, false, 10.f, true},
        {"below the minimum", 2.f, -3.f, false, 0.f, true},
        {"clamped to the present value", 10.f, 11.f, false, 10.f, false},
        {"the same value", 4.f, 4.f, false, 4.f, false},
        {"whole numbers round", 2.f, 2.6f, true, 3.f, true},
        {"whole numbers, rounds to the present value", 3.f, 3.2f, true, 3.f, false},
        {"not a number is ignored", 2.f, std::nanf(""), false, 2.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        Slider& slider = addObjectWith<Slider>("slider");
        slider.maxValue = 10.f;
        slider.wholeNumbers = c.wholeNumbers;
        // The start value is set silently and before the listener is added, so what is seen comes
        // from setValue() alone.
        slider.setValueWithoutNotify(c.start);
        std::vector<float> seen;
        slider.onValueChanged.addListener([&seen](float value) { seen.push_back(value); });
        slider.setValue(c.set);
        EXPECT_EQ(slider.value(), c.expected);
        EXPECT_EQ(seen, c.fires ? std::vector<float>{c.expected} : std::vector<float>{});
    }
}

TEST_F(WidgetTest, SliderReadsWithinAChangedRange) {
    Slider& slider = addObjectWith<Slider>("lever");
    slider.minValue = -1.f;
    slider.setValue(1.f);
    // The limit is a plain field, so changing it runs no slider code; the stored 1 has to be
    // brought into range when it is read. The normalized value is then (0.5 + 1) / (0.5 + 1) = 1.
    slider.maxValue = 0.5f;
    EXPECT_EQ(slider.value(), 0.5f);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 1.f);
}

TEST_F(WidgetTest, ButtonClicksAndHolds) {
    GameObject& object = this->object("boom up");
    Button& button = add<Button>(object);
    std::vector<std::string> calls;
    button.onClick.bind([&] { calls.push_back("click"); });
    button.onPress.bind([&] { calls.push_back("press"); });
    button.onRelease.bind([&] { calls.push_back("release"); });
    frame();

    button.release(); // not held: nothing
    button.press();
    // A second press during a hold must not fire again, or presses and releases would no longer
    // pair up.
    button.press(); // already held
    EXPECT_TRUE(button.isHeld());
    button.release();
    button.click();
    EXPECT_EQ(calls, (std::vector<std::string>{"press", "release", "click"}));

    calls.clear();
    button.interactable = false;
    button.click();
    button.press();
    EXPECT_TRUE(calls.empty());

    button.interactable = true;
    button.press();
    // Hiding the button fires the release as well as ending the hold, so whatever a press listener
    // switched on gets switched off again.
    object.setActive(false); // a hidden button lets go of its hold
    EXPECT_FALSE(button.isHeld());
    EXPECT_EQ(calls, (std::vector<std::string>{"press", "release"}));
}

} // namespace
} // namespace eng::test
