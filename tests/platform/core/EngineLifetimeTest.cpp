/*
 * Checks that a Ref never dangles. Refs taken from one engine are kept past its end and read
 * again, first with no engine at all and then beside a new engine that repeats the old ids; a
 * component that sits on no object gives a null Ref as well.
 */
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

#include <memory>

namespace eng {
namespace {

class Marker : public Component {};

TEST(EngineLifetimeTest, RefsThatOutliveTheirEngineReadNullEvenWhenItsIdsComeBack) {
    auto engine = std::make_unique<Engine>();
    GameObject& object = engine->createObject("a");
    Marker& marker = object.addComponent<Marker>();
    engine->flushCreations();
    const LifeId objectId = object.lifeId();
    const LifeId markerId = marker.lifeId();
    Ref<GameObject> objectRef(object);
    Ref<Marker> markerRef(marker);
    Ref<Node> nodeRef(object.node());
    Ref<Component> baseRef = markerRef;

    engine.reset();
    // Copying a Ref whose engine is gone must work too, and give another null one.
    const Ref<GameObject> copiedAfter = objectRef;
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(markerRef);
    EXPECT_FALSE(nodeRef);
    EXPECT_FALSE(baseRef);
    EXPECT_FALSE(copiedAfter);

    // A new engine hands out the very same ids (and likely reuses the old one's memory).
    engine = std::make_unique<Engine>();
    GameObject& fresh = engine->createObject("b");
    Marker& freshMarker = fresh.addComponent<Marker>();
    // Asserted first because the checks below mean something only if the ids really repeat.
    ASSERT_EQ(fresh.lifeId(), objectId);
    ASSERT_EQ(freshMarker.lifeId(), markerId);
    EXPECT_FALSE(objectRef) << "an id of a gone engine never matches another engine's object";
    EXPECT_FALSE(markerRef);
    EXPECT_FALSE(nodeRef);
    EXPECT_TRUE(Ref<Marker>(freshMarker));
}

TEST(EngineLifetimeTest, AComponentNotOnAnObjectGivesANullRef) {
    Marker loose;
    EXPECT_FALSE(Ref<Marker>(loose));
}

} // namespace
} // namespace eng
