/*
 * Checks how the spawner chooses places for the cargo and the finish marker by repeating its
 * random draws outside it. seedWhere finds a seed whose first two draws fit a pattern, the test
 * seeds the engine's generator with it, and firstDraw or secondDraw gives the index to expect. The
 * cargo's index is spawnPointIndexC and the marker's is spawnPointIndexF. Each new draw is
 * compared with the other index and repeated at most once, so both can still end on the same
 * point. The last tests take away the marker, the templates or the spawn points.
 */
#include "ForkliftLevel.h"

#include "platform/core/RandomSource.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <glm/geometric.hpp>
#include <string>

namespace {

using eng::Vec3;
using game::SpawnCargoRandom;
using game::StartTimerDown;
using game::test::ForkliftLevel;

// A seed whose first two draws in [0, count) satisfy `wanted`, found with the engine's own
// generator so that the draws inside the component are known.
std::uint32_t seedWhere(int count, const std::function<bool(int, int)>& wanted) {
    for (std::uint32_t seed = 1; seed < 10000; ++seed) {
        eng::RandomSource probe(seed);
        // The upper bound is excluded, so with count 3 the draws are 0, 1 or 2. Both draws are
        // made for every seed, even when the pattern looks at the first alone.
        const int first = probe.range(0, count);
        const int second = probe.range(0, count);
        if (wanted(first, second)) {
            return seed;
        }
    }
    // Marks the test as failed but lets it go on, as the function has to return a value. The 0
    // lies outside the searched seeds, which start at 1.
    ADD_FAILURE() << "no seed found";
    return 0;
}

int firstDraw(std::uint32_t seed, int count) {
    eng::RandomSource probe(seed);
    return probe.range(0, count);
}
int secondDraw(std::uint32_t seed, int count) {
    eng::RandomSource probe(seed);
    // The first draw is thrown away only to move the generator on to the second.
    probe.range(0, count);
    return probe.range(0, count);
}

bool samePlace(const eng::Node& a, const eng::Node& b) {
    return glm::distance(a.position(), b.position()) < 1e-4f;
}

TEST(SpawnCargoRandomTest, CreationPlacesOneCargoAtASpawnPointAndHidesTheMarker) {
    // The count is static and outlives a level, so a value other than 0 is needed here to show
    // that creating a level resets it.
    StartTimerDown::count = 4; // left over from an earlier level
    ForkliftLevel level;
    EXPECT_EQ(SpawnCargoRandom::Instance.get(), &level.spawner);
    EXPECT_EQ(StartTimerDown::count, 0) << "a new level starts its first cycle";
    EXPECT_FALSE(level.marker.activeSelf());
    ASSERT_EQ(level.cargoCount(), 1);

    const eng::Node& cargo = level.firstCargo()->node();
    const eng::Node& point = *level.spawner.spawnPoints[level.spawner.spawnPointIndexC];
    EXPECT_TRUE(samePlace(cargo, point));
    EXPECT_LT(eng::angleBetween(cargo.rotation(), point.rotation()), 1e-2f)
        << "the copy takes the spawn point's rotation";
}

TEST(SpawnCargoRandomTest, ADrawEqualToTheOtherIndexIsDrawnOnceAndTheSecondDrawStands) {
    constexpr int kPoints = 3;
    // With the other index at 1, draws of 0 then 2 give 0, draws of 1 then 2 give 2, and draws of
    // 1 then 1 give 1, because the second draw is not checked again.
    constexpr int kOther = 1;
    struct Case {
        const char* reason;
        std::function<bool(int, int)> draws;
        bool secondCounts;
    };
    const std::vector<Case> cases = {
        {"a first draw away from the other index stands",
         [](int first, int) { return first != kOther; }, false},
        {"a first draw on the other index is replaced",
         [](int first, int second) { return first == kOther && second != kOther; }, true},
        {"a second equal draw stands",
         [](int first, int second) { return first == kOther && second == kOther; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        ForkliftLevel level;
        SpawnCargoRandom& spawner = level.spawner;
        const std::uint32_t seed = seedWhere(kPoints, c.draws);
        const int expected = c.secondCounts ? secondDraw(seed, kPoints) : firstDraw(seed, kPoints);

        spawner.spawnPointIndexF = kOther;
        // Seeding comes right before the spawn, since a draw made in between would shift the
        // sequence and spoil the expected index.
        level.scene.engine.random().seed(seed);
        spawner.spawnCargo();
        EXPECT_EQ(spawner.spawnPointIndexC, expected);
        eng::GameObject* newest = nullptr;
        std::vector<eng::GameObject*> cargo;
        level.scene.engine.findAllWithTag("Cargo", cargo);
        // One cargo comes from the level's creation and one from this call. The newer one is taken
        // from the end of the list.
        ASSERT_EQ(cargo.size(), 2u);
        newest = cargo.back();
        EXPECT_TRUE(samePlace(newest->node(), *spawner.spawnPoints[expected]));

        // The marker draws the same way, against the cargo's index.
        spawner.spawnPointIndexC = kOther;
        // The same seed is set again, so the marker sees the same two draws and must reach the
        // same index.
        level.scene.engine.random().seed(seed);
        spawner.spawnFinish();
        EXPECT_EQ(spawner.spawnPointIndexF, expected);
        EXPECT_TRUE(samePlace(level.marker.node(), *spawner.spawnPoints[expected]));
    }
}

TEST(SpawnCargoRandomTest, SpawnFinishShowsAndMovesTheMarkerKeepingItsRotation) {
    ForkliftLevel level;
    const eng::Quat rotation = level.marker.node().rotation();
    level.spawner.spawnFinish();
    EXPECT_TRUE(level.marker.activeSelf());
    const int index = level.spawner.spawnPointIndexF;
    ASSERT_GE(index, 0);
    ASSERT_LT(index, 3);
    EXPECT_TRUE(samePlace(level.marker.node(), *level.spawner.spawnPoints[index]));
    EXPECT_LT(eng::angleBetween(level.marker.node().rotation(), rotation), 1e-3f);
    EXPECT_EQ(level.cargoCount(), 1) << "the marker is moved, never copied";
}

TEST(SpawnCargoRandomTest, WithOneSpawnPointCargoAndMarkerShareIt) {
    // With one point each draw is 0, so the repeated draw cannot avoid the other index and gives 0
    // again.
    ForkliftLevel level("FreeMode", 1);
    level.spawner.spawnFinish();
    level.spawner.spawnCargo();
    EXPECT_EQ(level.spawner.spawnPointIndexC, 0);
    EXPECT_EQ(level.spawner.spawnPointIndexF, 0);
    EXPECT_TRUE(samePlace(level.marker.node(), *level.spawner.spawnPoints[0]));
}

TEST(SpawnCargoRandomTest, WithoutAMarkerSpawnFinishOnlyLogs) {
    ForkliftLevel level;
    level.spawner.finishPrefabs = nullptr;
    // The value 7 is no valid index for three points, so finding it unchanged shows that no draw
    // was stored.
    level.spawner.spawnPointIndexF = 7;
    // Drops whatever was logged while the level was built, so the comparison below sees the one
    // message alone.
    level.scene.log.clear();
    level.spawner.spawnFinish();
    EXPECT_EQ(level.scene.log.lines(),
              std::vector<std::string>{"Please insert prefab 'targetForCargo'"});
    EXPECT_EQ(level.spawner.spawnPointIndexF, 7);
    EXPECT_FALSE(level.marker.activeSelf());
}

TEST(SpawnCargoRandomTest, MissingSpawnPointsOrTemplatesAreLoggedNotACrash) {
    ForkliftLevel level;
    level.spawner.cargoPrefabs.clear();
    level.spawner.spawnCargo();
    // Puts a template back, so the next failure comes from the missing spawn points and from
    // nothing else.
    level.spawner.cargoPrefabs.push_back(
        eng::Prefab{"crate", [](eng::GameObject& root) { root.setTag("Cargo"); }});
    level.spawner.spawnPoints.clear();
    level.spawner.spawnCargo();
    level.spawner.spawnFinish();
    // The one cargo is the copy made at creation, as neither failed call adds another.
    EXPECT_EQ(level.cargoCount(), 1);
    EXPECT_EQ(level.scene.log.count("SpawnCargoRandom: no spawn points or no cargo templates"), 2);
    EXPECT_TRUE(level.marker.activeSelf()) << "the marker is shown before the spawn point draw";
}

} // namespace
