/*
 * Checks an animator's named parameters: each is identified by name and kind together, reads of a
 * missing one give a default, and a trigger stays set until it is consumed or reset. The second
 * test counts heap allocations to show that setting existing parameters needs none.
 */
#include "platform/ui/Animator.h"
#include "support/AllocationCounter.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace eng::test {
namespace {

class AnimatorTest : public SceneFixture, public ::testing::Test {};

TEST_F(AnimatorTest, ParametersReadBackByNameAndKind) {
    Animator& panel = addObjectWith<Animator>("menu panel");
    EXPECT_FALSE(panel.getBool("Play")) << "a name never set reads false";

    panel.setBool("Play", true);
    panel.setBool("Settings", true);
    panel.setBool("Settings", false);
    panel.setFloat("Play", 0.25f); // another kind, another parameter
    panel.setInteger("Gear", 3);
    EXPECT_TRUE(panel.getBool("Play"));
    EXPECT_FALSE(panel.getBool("Settings"));
    EXPECT_EQ(panel.getFloat("Play"), 0.25f);
    EXPECT_EQ(panel.getInteger("Gear"), 3);
    EXPECT_EQ(panel.getFloat("Gear"), 0.f);
    // Bool "Play", bool "Settings", float "Play" and integer "Gear" make four; reading "Gear" as a
    // float added nothing.
    EXPECT_EQ(panel.parameters().size(), 4u);

    panel.setTrigger("Open");
    EXPECT_TRUE(panel.getTrigger("Open"));
    EXPECT_TRUE(panel.consumeTrigger("Open"));
    EXPECT_FALSE(panel.consumeTrigger("Open"));
    panel.setTrigger("Open");
    panel.resetTrigger("Open");
    EXPECT_FALSE(panel.getTrigger("Open"));
    panel.resetTrigger("Never set");
    EXPECT_FALSE(panel.hasParameter("Never set", Animator::ParameterKind::Trigger));
}

TEST_F(AnimatorTest, RepeatedSetsOfKnownNamesDoNotAllocate) {
    Animator& animator = addObjectWith<Animator>("doors");
    // Built as a string outside the counted section, since its own heap buffer would otherwise be
    // counted.
    const std::string longName = "a parameter name longer than the short-string buffer";
    // These first sets create the parameters, so any allocation for new entries happens before
    // counting starts.
    animator.setBool(longName, false);
    animator.setFloat("Speed", 0.f);
    animator.setTrigger("Open");
    animator.setInteger("Gear", 0);
    const long long allocations = countAllocations([&] {
        for (int i = 0; i < 100; ++i) {
            animator.setBool(longName, i % 2 == 0);
            animator.setFloat("Speed", static_cast<float>(i));
            animator.setTrigger("Open");
            animator.resetTrigger("Open");
            animator.setInteger("Gear", i);
        }
    });
    EXPECT_EQ(allocations, 0);
    // The last round has i = 99, which is odd, so the bool ends false and the speed at 99.
    EXPECT_FALSE(animator.getBool(longName));
    EXPECT_EQ(animator.getFloat("Speed"), 99.f);
}

} // namespace
} // namespace eng::test
