/*
 * Draws three advert cards in memory and returns them as PNG data under their paths. Each drawing
 * function has a Canvas of its own: yard() paints the whole background first, the shapes then go
 * over it from back to front, and take() hands the picture out last. The shapes all end in set(),
 * which drops pixels outside the picture, so a shape may safely run over the edge.
 */
#include "servicesserver/HouseAdCards.h"

#include "platform/web/PngEncoding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace services {

namespace {

using Rgb = std::array<int, 3>;

constexpr int kWidth = 640;
constexpr int kHeight = 360;
// Rows 0 to 229 are sky, 230 to 299 asphalt and 300 to 359 the band.
constexpr int kHorizon = 230; // rows from the top
constexpr int kBand = 300; // the card's coloured band starts here

// A picture drawn with a few filled shapes, later ones over earlier ones.
class Canvas {
  public:
    // Filling every byte with 255 gives opaque white. set() writes only the three colour bytes, so
    // the alpha stays at 255.
    Canvas() { picture_.rgba.assign(static_cast<std::size_t>(kWidth) * kHeight * 4, 255); }

    void set(int x, int y, Rgb colour) {
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) {
            return;
        }
        // Pixels lie row by row with four bytes each: x 2, y 1 starts at byte (640 + 2) * 4 =
        // 2568.
        const std::size_t at = (static_cast<std::size_t>(y) * kWidth + x) * 4;
        for (std::size_t i = 0; i < 3; ++i) {
            picture_.rgba[at + i] = static_cast<std::uint8_t>(std::clamp(colour[i], 0, 255));
        }
    }
    // The right and bottom edges are not painted, so a rectangle from y to y + 1 is one row high,
    // and one whose edges meet paints nothing.
    void rect(int left, int top, int right, int bottom, Rgb colour) {
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                set(x, y, colour);
            }
        }
    }
    // Tests each pixel of the surrounding square against the radius; edges are hard, with no
    // blending.
    void circle(float cx, float cy, float radius, Rgb colour) {
        for (int y = static_cast<int>(cy - radius); y <= static_cast<int>(cy + radius); ++y) {
            for (int x = static_cast<int>(cx - radius); x <= static_cast<int>(cx + radius); ++x) {
                if (std::hypot(x - cx, y - cy) <= radius) {
                    set(x, y, colour);
                }
            }
        }
    }
    // A straight bar `width` pixels thick from (x0, y0) to (x1, y1).
    void bar(float x0, float y0, float x1, float y1, float width, Rgb colour) {
        const float dx = x1 - x0;
        const float dy = y1 - y0;
        // The lower bound keeps the division below valid when both ends are the same point; the
        // bar is then a dot.
        const float length2 = std::max(dx * dx + dy * dy, 1e-6f);
        const int left = static_cast<int>(std::min(x0, x1) - width);
        const int right = static_cast<int>(std::max(x0, x1) + width);
        const int top = static_cast<int>(std::min(y0, y1) - width);
        const int bottom = static_cast<int>(std::max(y0, y1) + width);
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                // t is the place of the nearest point on the line, 0 at the first end and 1 at the
                // second. Clamping it rounds the ends: for a bar from (0, 0) to (10, 0) of width
                // 4, pixel (12, 0) has t 1.2, cut to 1, and is painted at distance 2, while (13,
                // 0) is not.
                const float t = std::clamp(((x - x0) * dx + (y - y0) * dy) / length2, 0.f, 1.f);
                if (std::hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= 0.5f * width) {
                    set(x, y, colour);
                }
            }
        }
    }
    // Sky fading to the horizon, the yard's asphalt below it, and the card's band at the bottom
    // with a play mark on its right.
    void yard(Rgb band) {
        // The sky goes from (80, 130, 205) in the top row to (189, 214, 234) just above the
        // horizon. The ground gains one step of brightness every six rows, from (92, 95, 100) to
        // (103, 106, 111) above the band.
        for (int y = 0; y < kHeight; ++y) {
            const float t = static_cast<float>(y) / kHorizon;
            const Rgb sky{static_cast<int>(80 + 110 * t), static_cast<int>(130 + 85 * t),
                          static_cast<int>(205 + 30 * t)};
            const Rgb ground{92 + (y - kHorizon) / 6, 95 + (y - kHorizon) / 6,
                             100 + (y - kHorizon) / 6};
            rect(0, y, kWidth, y + 1, y < kHorizon ? sky : y < kBand ? ground : band);
        }
        rect(0, kHorizon - 6, kWidth, kHorizon, {150, 150, 145}); // the yard's fence line
        for (int x = 20; x < kWidth; x += 60) {
            rect(x, kHorizon + 40, x + 30, kHorizon + 44, {230, 230, 225}); // lane marks
        }
        for (int x = 0; x < 32; ++x) { // the play mark, a triangle pointing right
            // Half the height of this column, in whole numbers: 18 at x 0, 9 at x 16 and 1 at x
            // 31, so the triangle narrows to a tip two rows high.
            const int half = 18 - x * 18 / 32;
            rect(580 + x, 330 - half, 581 + x, 330 + half, {255, 255, 255});
        }
    }
    void wheel(float cx, float cy, float radius) {
        circle(cx, cy, radius, {30, 30, 32});
        circle(cx, cy, 0.45f * radius, {150, 150, 155});
    }
    void crate(int left, int top, int size) {
        rect(left, top, left + size, top + size, {150, 95, 50});
        rect(left + 3, top + 3, left + size - 3, top + size - 3, {185, 125, 70});
        bar(static_cast<float>(left + 4), static_cast<float>(top + 4),
            static_cast<float>(left + size - 4), static_cast<float>(top + size - 4), 5.f,
            {150, 95, 50});
    }
    // Moves the pixels out, so it must be the last call: the canvas has no buffer to draw into
    // afterwards.
    eng::Picture take() { return std::move(picture_); }

  private:
    eng::Picture picture_{kWidth, kHeight, {}};
};

constexpr Rgb kYellow{240, 190, 30};
constexpr Rgb kDark{45, 45, 50};

eng::Picture crane() {
    Canvas canvas;
    canvas.yard({200, 120, 20});
    canvas.rect(150, 215, 430, 255, kYellow); // carrier
    canvas.rect(430, 190, 490, 255, kYellow); // cab
    canvas.rect(440, 198, 480, 220, {70, 110, 150});
    for (const float x : {190.f, 250.f, 390.f, 455.f}) {
        canvas.wheel(x, 262.f, 20.f);
    }
    canvas.bar(130.f, 250.f, 170.f, 280.f, 8.f, kYellow); // outriggers
    canvas.bar(470.f, 250.f, 510.f, 280.f, 8.f, kYellow);
    canvas.rect(230, 185, 300, 215, kYellow); // turret
    canvas.bar(250.f, 195.f, 520.f, 55.f, 16.f, kYellow); // boom
    // Four dark joints at 20, 40, 60 and 80 % of the boom, the first at (304, 167). They are 17
    // thick against the boom's 16, so they cover its full width.
    for (int i = 1; i < 5; ++i) {
        const float t = i / 5.f;
        canvas.bar(250.f + 270.f * t, 195.f - 140.f * t, 256.f + 270.f * t, 192.f - 140.f * t, 17.f,
                   kDark);
    }
    canvas.bar(520.f, 55.f, 520.f, 170.f, 2.f, {230, 110, 40}); // rope
    canvas.rect(512, 168, 528, 182, {210, 40, 40}); // hook block
    // The left edge at 495 and the size of 50 centre the crate on the rope at x 520.
    canvas.crate(495, 186, 50);
    return canvas.take();
}

eng::Picture forklift() {
    Canvas canvas;
    canvas.yard({40, 130, 90});
    canvas.rect(200, 195, 330, 250, {235, 120, 30}); // body
    canvas.rect(215, 140, 290, 195, {60, 60, 66}); // cage
    canvas.rect(222, 148, 283, 195, {150, 190, 220});
    canvas.bar(340.f, 95.f, 340.f, 255.f, 10.f, kDark); // mast
    canvas.bar(356.f, 95.f, 356.f, 255.f, 10.f, kDark);
    canvas.bar(350.f, 200.f, 440.f, 200.f, 6.f, {120, 120, 125}); // forks, raised
    // The crate's bottom edge, 140 + 57 = 197, meets the top of the forks, which are 6 thick
    // around y 200.
    canvas.crate(375, 140, 57);
    canvas.wheel(230.f, 258.f, 22.f);
    canvas.wheel(310.f, 258.f, 22.f);
    canvas.crate(470, 215, 48);
    canvas.crate(520, 215, 48);
    canvas.rect(460, 262, 580, 270, {230, 230, 225}); // finish marker
    return canvas.take();
}

eng::Picture backhoe() {
    Canvas canvas;
    canvas.yard({60, 90, 190});
    canvas.rect(220, 195, 400, 245, kYellow); // body
    canvas.rect(300, 140, 380, 195, kDark); // cab
    canvas.rect(308, 148, 372, 190, {150, 190, 220});
    canvas.wheel(255.f, 250.f, 30.f);
    canvas.wheel(370.f, 255.f, 20.f);
    canvas.bar(400.f, 215.f, 470.f, 230.f, 12.f, kYellow); // loader arm and bucket
    canvas.rect(465, 215, 500, 255, kDark);
    canvas.bar(220.f, 205.f, 150.f, 110.f, 13.f, kYellow); // excavator boom and stick
    canvas.bar(150.f, 110.f, 95.f, 200.f, 11.f, kYellow);
    canvas.bar(95.f, 200.f, 120.f, 230.f, 16.f, kDark); // bucket
    canvas.circle(70.f, 250.f, 22.f, {120, 85, 50}); // the heap it digs
    canvas.rect(40, 250, 110, 275, {120, 85, 50});
    return canvas.take();
}

} // namespace

// Each call draws and encodes all three cards again; nothing is kept between calls.
std::map<std::string, std::string> makeHouseAdCards() {
    return {{"/ads/crane.png", eng::encodePng(crane())},
            {"/ads/forklift.png", eng::encodePng(forklift())},
            {"/ads/backhoe.png", eng::encodePng(backhoe())}};
}

} // namespace services
