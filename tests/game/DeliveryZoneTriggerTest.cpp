/*
 * Runs the delivery zones through the physics world instead of calling their handlers: kinematic
 * boxes are moved into and out of a trigger at the origin, and the stored count tells which
 * entries reached the zone. A frame runs before the first move, so the zones' first run has
 * deleted the count before anything enters.
 */
#include "DeliveryLevel.h"

#include "platform/physics/RigidBody.h"

#include <gtest/gtest.h>

namespace {

using eng::Vec3;
using game::test::DeliveryLevel;

const Vec3 kAway{20.f, 0.f, 0.f};

// Zones with a real trigger box at the origin; items are kinematic boxes moved in and out,
// so the physics world's trigger events drive the zones.
struct TriggerLevel : DeliveryLevel {
    DeliveryLevel::Item movingItem(const std::string& tag) {
        DeliveryLevel::Item made = item(tag);
        made.object->node().setPosition(kAway);
        scene.add<eng::RigidBody>(*made.object).setKinematic(true);
        return made;
    }
    // Dereferences the item's object, so the item must still exist. The three frames let the
    // physics world report the entry or exit before the caller reads the count.
    void moveTo(DeliveryLevel::Item& moved, Vec3 position) {
        moved.object->node().setPosition(position);
        scene.frames(3);
    }
};

TEST(DeliveryZoneTriggerTest, Kargosistem1CountsOneCargoThenLosesItsBox) {
    TriggerLevel level;
    auto& zone = level.addZone1(3);
    zone.object().getComponent<eng::BoxCollider>()->size = Vec3(4.f);
    DeliveryLevel::Item first = level.movingItem("Cargo");
    DeliveryLevel::Item second = level.movingItem("Cargo");
    level.scene.frame();

    level.moveTo(first, Vec3(0.f));
    EXPECT_EQ(level.stored(), 1);
    EXPECT_EQ(zone.object().getComponent<eng::BoxCollider>(), nullptr);

    level.moveTo(second, Vec3(0.5f, 0.f, 0.f));
    // The first item still exists, so leaving and returning tests a repeated entry as well as the
    // new item before it.
    level.moveTo(first, kAway);
    level.moveTo(first, Vec3(0.f));
    EXPECT_EQ(level.stored(), 1) << "nothing enters through the destroyed box";
    EXPECT_EQ(level.scene.log.count(DeliveryLevel::delivered(1)), 1);
}

TEST(DeliveryZoneTriggerTest, KeptItemsCountAgainOnEachEntryRemovedItemsOnce) {
    struct Case {
        const char* tag;
        int countAfterTwoEntries;
        const char* why;
    };
    const std::vector<Case> cases = {
        {"kargoyoket", 2, "stays in the zone, counted on every entry"},
        {"kargo2", 2, "stays in the zone, counted on every entry"},
        {"kargo", 1, "removed at its first entry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + ": " + c.why);
        TriggerLevel level;
        eng::GameObject& zoneObject = level.scene.object("zone");
        auto& trigger = level.scene.add<eng::BoxCollider>(zoneObject);
        trigger.isTrigger = true;
        trigger.size = Vec3(4.f);
        auto& zone = level.scene.add<game::kargosistem>(zoneObject);
        // Two entries cannot reach 5, so the level never completes while this zone's finish and
        // gorev are unassigned.
        zone.kargosayisi = 5;
        DeliveryLevel::Item moving = level.movingItem(c.tag);
        level.scene.frame();

        level.moveTo(moving, Vec3(0.f));
        EXPECT_EQ(level.stored(), 1);
        // A kargo item is destroyed at its first entry and its reference is null by now; moving it
        // again would dereference null.
        if (moving.object != nullptr) {
            level.moveTo(moving, kAway);
            level.moveTo(moving, Vec3(0.f));
        }
        EXPECT_EQ(level.stored(), c.countAfterTwoEntries);
    }
}

} // namespace
