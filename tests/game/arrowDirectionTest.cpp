/*
 * Checks which object the arrow turns to: the cargo or, while isFinish is set, the finish marker.
 * The choice is made anew in each frame, so tests change the flag and then run a frame. When no
 * active object has the wanted tag, the last target stays.
 */
#include "ForkliftLevel.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace {

using eng::Vec3;
using game::test::ForkliftLevel;

// The arrow's forward points from the arrow at `target`.
void expectLooksAt(const game::arrowDirection& arrow, Vec3 target) {
    const Vec3 wanted = glm::normalize(target - arrow.node().position());
    // Both vectors have length 1, so the dot product is the cosine of the angle between them, and
    // 0.9999 allows about 0.8 degrees.
    EXPECT_GT(glm::dot(arrow.node().forward(), wanted), 0.9999f);
}

TEST(arrowDirectionTest, PointsAtTheCargoOrAtTheFinishMarker) {
    ForkliftLevel level;
    EXPECT_EQ(game::arrowDirection::Instance.get(), &level.arrow);
    level.scene.frame();
    eng::GameObject* cargo = level.firstCargo();
    EXPECT_EQ(level.arrow.target.get(), &cargo->node());
    expectLooksAt(level.arrow, cargo->node().position());

    level.pickUp(); // shows the marker, isFinish
    level.scene.frame();
    EXPECT_EQ(level.arrow.target.get(), &level.marker.node());
    expectLooksAt(level.arrow, level.marker.node().position());

    // The marker stays visible, so the flag alone sends the arrow back to the cargo.
    level.arrow.isFinish = false;
    level.scene.frame();
    EXPECT_EQ(level.arrow.target.get(), &cargo->node());
}

TEST(arrowDirectionTest, WithoutATaggedObjectTheTargetStays) {
    ForkliftLevel level;
    level.arrow.isFinish = true; // the marker is hidden: nothing tagged "Finish" is active
    level.scene.frame();
    EXPECT_EQ(level.arrow.target.get(), &level.firstCargo()->node())
        << "the target of the last frame that found one";
    expectLooksAt(level.arrow, level.firstCargo()->node().position());
}

TEST(arrowDirectionTest, WithoutAnInitialTargetTheArrowNeverTurns) {
    ForkliftLevel level;
    // A cargo is there to be found, but with a null target the arrow does not even search, so a
    // level has to give it one at the start.
    level.arrow.target = nullptr;
    const eng::Quat before = level.arrow.node().rotation();
    level.scene.frames(3);
    EXPECT_EQ(level.arrow.target.get(), nullptr);
    EXPECT_EQ(level.arrow.node().rotation(), before);
}

} // namespace
