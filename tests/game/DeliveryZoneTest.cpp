/*
 * Checks which tags the two delivery zone types accept, how both count into the one stored integer
 * "sayi", and when a delivery completes the level. Each case builds its own DeliveryLevel, adds
 * zones and runs a frame, in which their first run deletes the stored count. Items are then handed
 * straight to onTriggerEnter, so no physics overlap is needed. The outcome is read from the
 * settings, the captured log, the active flags of the marker objects and the item references,
 * which are checked only after a further frame.
 */
#include "DeliveryLevel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::test::DeliveryLevel;

// One row for a kargosistem whose target is 1, so a counted item is also the completing one. It
// then shows either finish or gorev, never both.
struct ZoneTagCase {
    const char* tag;
    bool counted;
    bool itemDestroyed;
    bool finishShown;
    bool gorevShown;
    const char* why;
};

TEST(KargosistemTest, TagTable) {
    const std::vector<ZoneTagCase> cases = {
        {"gorevtamam", true, true, true, false, "counted and removed"},
        {"kargo", true, true, true, false, "counted and removed"},
        {"kargoyoket", true, false, true, false, "counted, stays in the zone"},
        {"gorevli", true, true, false, true, "a completing mission item shows gorev"},
        {"kargo2", true, false, true, false, "counted, stays in the zone"},
        {"Cargo", false, false, false, false, "only the other zone type takes Cargo"},
        {"Hook", false, false, false, false, "not a cargo tag"},
        {"Untagged", false, false, false, false, "not a cargo tag"},
    };
    for (const ZoneTagCase& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + ": " + c.why);
        DeliveryLevel level;
        auto& zone = level.addZone(1);
        level.scene.frame();

        DeliveryLevel::Item item = level.deliver(zone, c.tag);
        level.scene.frame();

        EXPECT_EQ(level.stored(), c.counted ? 1 : 0);
        EXPECT_EQ(level.scene.log.contains(DeliveryLevel::delivered(1)), c.counted);
        // The item holds a Ref, which compares equal to null once its object is destroyed. The
        // frame before this gives the removal time to take effect.
        EXPECT_EQ(item.object == nullptr, c.itemDestroyed);
        EXPECT_EQ(level.finish.activeSelf(), c.finishShown);
        EXPECT_EQ(level.gorev.activeSelf(), c.gorevShown);
        // The bool on the right becomes 0 or 1, so a completing tag must log the line exactly
        // once. For gorevli it is false || true, hence 1; for Hook it is 0.
        EXPECT_EQ(level.scene.log.count(DeliveryLevel::kComplete), c.finishShown || c.gorevShown);
    }
}

// One row for a kargosistem1 with target 1. The kargo2 row keeps counting apart from closing: it
// reaches the target, shows finish and logs completion, yet the zone keeps its box and the
// controls stay visible. Only Cargo does all of it.
struct Zone1TagCase {
    const char* tag;
    bool counted;
    bool zoneBoxDestroyed;
    bool controlsHidden;
    const char* why;
};

TEST(Kargosistem1Test, TagTable) {
    const std::vector<Zone1TagCase> cases = {
        {"Cargo", true, true, true, "counted once, zone closes, controls hidden at completion"},
        {"kargo2", true, false, false, "counted, the zone stays open"},
        {"gorevtamam", false, false, false, "only kargosistem takes it"},
        {"kargo", false, false, false, "only kargosistem takes it"},
        {"kargoyoket", false, false, false, "only kargosistem takes it"},
        {"gorevli", false, false, false, "only kargosistem takes it"},
        {"Untagged", false, false, false, "not a cargo tag"},
    };
    for (const Zone1TagCase& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + ": " + c.why);
        DeliveryLevel level;
        auto& zone = level.addZone1(1);
        level.scene.frame();

        DeliveryLevel::Item item = level.deliver(zone, c.tag);
        level.scene.frame();

        EXPECT_EQ(level.stored(), c.counted ? 1 : 0);
        EXPECT_EQ(level.scene.log.contains(DeliveryLevel::delivered(1)), c.counted);
        EXPECT_NE(item.object, nullptr) << "kargosistem1 never removes an item";
        // addZone1 puts the trigger box on the zone's own object, so a null result means that the
        // zone removed its own trigger and not the box of the item.
        EXPECT_EQ(zone.object().getComponent<eng::BoxCollider>() == nullptr, c.zoneBoxDestroyed);
        EXPECT_EQ(level.finish.activeSelf(), c.counted);
        EXPECT_EQ(level.scene.log.count(DeliveryLevel::kComplete), c.counted ? 1 : 0);
        EXPECT_EQ(level.arackontrol.activeSelf(), !c.controlsHidden);
        EXPECT_EQ(level.vinckontrol.activeSelf(), !c.controlsHidden);
    }
}

TEST(DeliveryZoneTest, FirstDeliveryCompletesOnlyWithTargetZeroOrOne) {
    struct Case {
        int target;
        bool completes;
        const char* why;
    };
    const std::vector<Case> cases = {
        {0, true, "1 >= 0"},
        {1, true, "1 >= 1"},
        {2, false, "one more delivery needed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("kargosayisi ") + std::to_string(c.target) + ": " + c.why);
        DeliveryLevel level;
        auto& zone = level.addZone(c.target);
        auto& zone1 = level.addZone1(c.target);
        eng::GameObject& finish1 = level.scene.object("finish1");
        finish1.setActive(false);
        // addZone1 wires the same finish object as addZone. With an object of its own, this zone's
        // completion can be told apart from the one that kargosistem may already have caused.
        zone1.finish = &finish1;
        level.scene.frame();

        level.deliver(zone, "kargo");
        EXPECT_EQ(level.finish.activeSelf(), c.completes) << "kargosistem";
        level.scene.frame();
        // Without the deletion the second delivery would be counted as 2, and the case with target
        // 2 would complete although it must not.
        level.scene.engine.settings().deleteKey("sayi"); // each zone type from a fresh count
        level.scene.frame();
        level.deliver(zone1, "Cargo");
        EXPECT_EQ(finish1.activeSelf(), c.completes) << "kargosistem1";
        EXPECT_EQ(level.arackontrol.activeSelf(), !c.completes);
    }
}

// With target 2 the first gorevli brings the count to 1 and stays. The second brings it to 2, is
// destroyed and shows gorev in place of finish. The first item is checked again at the end,
// because completion removes only the item that caused it.
TEST(KargosistemTest, GorevliBelowTargetIsCountedAndLeftTheCompletingOneShowsGorev) {
    DeliveryLevel level;
    auto& zone = level.addZone(2);
    level.scene.frame();

    DeliveryLevel::Item first = level.deliver(zone, "gorevli");
    level.scene.frame();
    EXPECT_EQ(level.stored(), 1);
    EXPECT_NE(first.object, nullptr);
    EXPECT_FALSE(level.gorev.activeSelf());
    EXPECT_FALSE(level.scene.log.contains(DeliveryLevel::kComplete));

    DeliveryLevel::Item second = level.deliver(zone, "gorevli");
    level.scene.frame();
    EXPECT_EQ(level.stored(), 2);
    EXPECT_EQ(second.object, nullptr);
    EXPECT_NE(first.object, nullptr);
    EXPECT_TRUE(level.gorev.activeSelf());
    EXPECT_FALSE(level.finish.activeSelf());
}

// Three deliveries over two zones with target 3: the third completes the level in whichever
// zone it lands, and only there.
TEST(DeliveryZoneTest, TwoZonesAddToOneCount) {
    struct Case {
        bool thirdInZone1;
        const char* why;
    };
    for (const Case& c : std::vector<Case>{{false, "third lands in kargosistem"},
                                           {true, "third lands in kargosistem1"}}) {
        SCOPED_TRACE(c.why);
        DeliveryLevel level;
        auto& zone = level.addZone(3);
        auto& zone1 = level.addZone1(3);
        eng::GameObject& finish1 = level.scene.object("finish1");
        finish1.setActive(false);
        // Separate finish objects show which zone completed the level; with a shared one the two
        // variants would look alike.
        zone1.finish = &finish1;
        level.scene.frame();

        level.deliver(zone, "kargoyoket");
        level.scene.frame();
        level.deliver(zone1, "kargo2");
        level.scene.frame();
        EXPECT_FALSE(level.finish.activeSelf());
        EXPECT_FALSE(finish1.activeSelf());
        if (c.thirdInZone1) {
            level.deliver(zone1, "kargo2");
        } else {
            level.deliver(zone, "kargo");
        }
        level.scene.frame();

        const std::vector<std::string> expected = {
            DeliveryLevel::delivered(1), DeliveryLevel::delivered(2), DeliveryLevel::delivered(3),
            DeliveryLevel::kComplete};
        // Comparing the whole log fixes the order as well as the content: counts 1, 2 and 3, then
        // a single completion line. An extra line from the other zone would fail here.
        EXPECT_EQ(level.scene.log.lines(), expected);
        EXPECT_EQ(level.finish.activeSelf(), !c.thirdInZone1);
        EXPECT_EQ(finish1.activeSelf(), c.thirdInZone1);
    }
}

// Two zones counting in one physics step must not both count from the same stale copy.
TEST(DeliveryZoneTest, DeliveriesToTwoZonesInOneFrameBothCount) {
    for (bool zone1First : {false, true}) {
        SCOPED_TRACE(zone1First ? "kargosistem1 first" : "kargosistem first");
        DeliveryLevel level;
        auto& zone = level.addZone(2);
        auto& zone1 = level.addZone1(2);
        level.scene.frame();

        // No frame runs between the two deliveries, so the second zone has to see the 1 that the
        // first has just stored. If it still worked from 0, it would store 1 again and the level
        // would stay incomplete. Both orders are run, since either zone type could hold the old
        // value.
        if (zone1First) {
            level.deliver(zone1, "kargo2");
            level.deliver(zone, "kargo2");
        } else {
            level.deliver(zone, "kargo2");
            level.deliver(zone1, "kargo2");
        }

        EXPECT_EQ(level.stored(), 2);
        EXPECT_TRUE(level.scene.log.contains(DeliveryLevel::delivered(2)));
        // Both zones share one finish here, so the check holds whichever of them makes the second
        // count.
        EXPECT_TRUE(level.finish.activeSelf());
    }
}

TEST(DeliveryZoneTest, StoredCountIsDeletedAtFirstRunAndSavedAtEachCount) {
    for (bool zone1Type : {false, true}) {
        SCOPED_TRACE(zone1Type ? "kargosistem1" : "kargosistem");
        DeliveryLevel level;
        eng::StoredSettings& settings = level.scene.engine.settings();
        // The value 5 lies above the target 3. If it survived the first run, the first delivery
        // would be counted as 6 instead of 1.
        settings.setInt("sayi", 5); // left over from the previous level
        settings.save();
        game::kargosistem* zone = nullptr;
        game::kargosistem1* zone1 = nullptr;
        if (zone1Type) {
            zone1 = &level.addZone1(3);
        } else {
            zone = &level.addZone(3);
        }
        level.scene.frame();
        // The key itself is checked, because stored() returns 0 both for a missing key and for a
        // stored 0.
        EXPECT_FALSE(settings.hasKey("sayi"));

        // Two deliveries stay below the target 3, so the last log line is the count and not the
        // completion message.
        for (int count = 1; count <= 2; ++count) {
            if (zone1Type) {
                level.deliver(*zone1, "kargo2");
            } else {
                level.deliver(*zone, "kargo2");
            }
            EXPECT_EQ(settings.getInt("sayi", -1), count);
            // The test calls save only before the zone exists, so a store that is not dirty here
            // means that the zone saved the new count itself.
            EXPECT_FALSE(settings.dirty()) << "written at once";
            EXPECT_EQ(level.scene.log.lines().back(), DeliveryLevel::delivered(count));
            level.scene.frame();
        }
        EXPECT_FALSE(level.finish.activeSelf());
    }
}

// A zone's first run deletes the count: a zone that first runs late in a level starts the
// shared count again.
TEST(DeliveryZoneTest, AZoneFirstRunningLaterResetsTheSharedCount) {
    DeliveryLevel level;
    auto& zone = level.addZone(3);
    level.scene.frame();
    level.deliver(zone, "kargo2");
    level.deliver(zone, "kargo2");
    level.scene.frame();
    ASSERT_EQ(level.stored(), 2);

    // The count is 2 when this zone appears, and its first run in the next frame deletes the key.
    // The older zone therefore counts its next item as 1; without the reset it would be 3 and
    // would meet the target.
    level.addZone1(3);
    level.scene.frame();
    EXPECT_FALSE(level.scene.engine.settings().hasKey("sayi"));
    level.deliver(zone, "kargo2");
    EXPECT_EQ(level.scene.log.lines().back(), DeliveryLevel::delivered(1));
}

} // namespace
