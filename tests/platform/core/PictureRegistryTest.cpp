#include "platform/core/Engine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

namespace {

eng::Picture solid(int width, int height, std::uint8_t red) {
    eng::Picture picture;
    picture.width = width;
    picture.height = height;
    picture.rgba.assign(static_cast<std::size_t>(width) * height * 4, red);
    return picture;
}

// Each publish gives the name a generation no earlier publish had, also after a removal, so a
// copy kept by generation is never mistaken for current; the revision tells a change anywhere.
TEST(PictureRegistryTest, PublishReplaceAndRemoveGiveFreshGenerationsAndRevisions) {
    eng::Engine engine;
    eng::PictureRegistry& pictures = engine.pictures();
    EXPECT_EQ(pictures.find("card"), nullptr);

    std::set<std::uint64_t> generations;
    std::set<std::uint64_t> revisions{pictures.revision()};
    pictures.publish("card", solid(2, 1, 10));
    ASSERT_NE(pictures.find("card"), nullptr);
    EXPECT_EQ(pictures.find("card")->picture.rgba[0], 10);
    generations.insert(pictures.find("card")->generation);
    revisions.insert(pictures.revision());

    pictures.publish("other", solid(1, 1, 5));
    revisions.insert(pictures.revision());
    EXPECT_EQ(generations.count(pictures.find("card")->generation), 1u) << "others leave it";

    pictures.publish("card", solid(3, 3, 20));
    EXPECT_EQ(pictures.find("card")->picture.width, 3);
    generations.insert(pictures.find("card")->generation);
    revisions.insert(pictures.revision());

    pictures.remove("card");
    EXPECT_FALSE(pictures.contains("card"));
    EXPECT_TRUE(pictures.contains("other"));
    revisions.insert(pictures.revision());
    const std::uint64_t afterRemoval = pictures.revision();
    pictures.remove("card");
    EXPECT_EQ(pictures.revision(), afterRemoval) << "removing nothing changes nothing";

    pictures.publish("card", solid(2, 1, 10));
    generations.insert(pictures.find("card")->generation);
    revisions.insert(pictures.revision());

    EXPECT_EQ(generations.size(), 3u);
    EXPECT_EQ(revisions.size(), 6u);
    EXPECT_EQ(pictures.entries().size(), 2u);
}

// A picture without pixels, or whose bytes do not match its size, is not shown: publishing it
// takes down what the name showed instead of leaving a stale or unreadable picture.
TEST(PictureRegistryTest, EmptyOrMalformedPicturesAreNotPublished) {
    eng::Engine engine;
    eng::PictureRegistry& pictures = engine.pictures();
    eng::Picture shortBytes = solid(4, 4, 1);
    shortBytes.rgba.resize(10);
    eng::Picture negative;
    negative.width = -2;
    negative.height = -2;
    negative.rgba.resize(16);
    for (eng::Picture bad : {eng::Picture{}, shortBytes, negative}) {
        pictures.publish("card", solid(1, 1, 9));
        pictures.publish("card", std::move(bad));
        EXPECT_FALSE(pictures.contains("card"));
    }
}

} // namespace
