/*
 * Paints each card pixel by pixel as RGBA, encodes it as PNG and files the bytes under its request
 * path. The table in makePromoPictures() is the single source of names, sizes and colours, so a
 * new row there is enough to add a picture.
 */
#include "servicesserver/PromoPictures.h"

#include "platform/web/PngEncoding.h"

#include <array>
#include <cstdint>

namespace services {

namespace {

struct Card {
    const char* name;
    int width;
    int height;
    std::array<std::uint8_t, 3> colour;
};

eng::Picture paint(const Card& card) {
    eng::Picture picture;
    picture.width = card.width;
    picture.height = card.height;
    picture.rgba.reserve(static_cast<std::size_t>(card.width) * card.height * 4);
    for (int y = 0; y < card.height; ++y) {
        for (int x = 0; x < card.width; ++x) {
            // Integer division puts x + y into diagonal bands 12 wide, and one band in four is
            // dark: sums 0 to 11 are stripe, 12 to 47 are plain, and 48 starts the next stripe.
            const bool stripe = (x + y) / 12 % 4 == 0;
            const bool border = x < 3 || y < 3 || x >= card.width - 3 || y >= card.height - 3;
            for (const std::uint8_t channel : card.colour) {
                // The white border wins over the stripe; inside it a stripe halves the channel, so
                // 200 becomes 100.
                const int shade = border ? 255 : stripe ? channel / 2 : channel;
                picture.rgba.push_back(static_cast<std::uint8_t>(shade));
            }
            picture.rgba.push_back(255);
        }
    }
    return picture;
}

} // namespace

std::map<std::string, std::string> makePromoPictures() {
    const Card cards[] = {
        {"one", 128, 128, {200, 60, 50}},       {"two", 128, 128, {50, 150, 70}},
        {"three", 128, 128, {50, 90, 200}},     {"four", 128, 128, {210, 160, 40}},
        {"banner", 320, 50, {120, 60, 170}},    {"random1", 128, 128, {40, 160, 160}},
        {"random2", 128, 128, {170, 70, 120}},  {"random3", 128, 128, {100, 120, 40}},
        {"random4", 128, 128, {200, 100, 40}},  {"random5", 128, 128, {80, 80, 90}},
        {"random6", 128, 128, {230, 230, 120}},
    };
    std::map<std::string, std::string> pictures;
    for (const Card& card : cards) {
        pictures["/promo/" + std::string(card.name) + ".png"] = eng::encodePng(paint(card));
    }
    return pictures;
}

} // namespace services
