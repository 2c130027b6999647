/*
 * Fills the layers one after another, computing a brightness factor per colour channel at each
 * texel centre and packing it into a byte. The patterns mix a per-texel hash for fine grain with
 * value noise, often summed over octaves, for larger patches. Fixed seeds take the place of random
 * state, and each use has its own so that grain and patches don't line up.
 */
#include "app/SurfacePatterns.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace app {

namespace {

constexpr int kSize = SurfacePatterns::kSize;

float hash(int x, int y, int seed) {
    // Unsigned arithmetic, so the large products wrap around instead of overflowing as signed ints
    // would.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.f;
}

// Smooth value noise in [0, 1] with `cells` lattice cells across the tile, so it tiles.
float noise(float u, float v, int cells, int seed) {
    const float x = u * cells;
    const float y = v * cells;
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = x - x0;
    const float fy = y - y0;
    const auto at = [&](int i, int j) {
        // Lattice indices wrap at `cells`: with 4 cells, index 4 reads the value of index 0, which
        // joins the right edge to the left. Adding `cells` before the second remainder brings
        // negative indices into range too.
        return hash(((x0 + i) % cells + cells) % cells, ((y0 + j) % cells + cells) % cells, seed);
    };
    // These weights have zero slope at both ends, so no crease shows along the lattice lines.
    const float sx = fx * fx * (3.f - 2.f * fx);
    const float sy = fy * fy * (3.f - 2.f * fy);
    const float top = at(0, 0) + (at(1, 0) - at(0, 0)) * sx;
    const float bottom = at(0, 1) + (at(1, 1) - at(0, 1)) * sx;
    return top + (bottom - top) * sy;
}

float octaves(float u, float v, int cells, int count, int seed) {
    float sum = 0.f;
    float weight = 0.5f;
    float total = 0.f;
    for (int i = 0; i < count; ++i) {
        // Each octave doubles the cells and halves the weight: 4 cells and 3 octaves give 4, 8 and
        // 16 cells at 0.5, 0.25 and 0.125. Dividing by their total, 0.875, brings the sum back to
        // [0, 1].
        sum += weight * noise(u, v, cells << i, seed + i);
        total += weight;
        weight *= 0.5f;
    }
    return sum / total;
}

struct Shade {
    float r, g, b; // 1 leaves the colour as it is
};

Shade grey(float value) {
    return {value, value, value};
}

Shade asphalt(float u, float v) {
    const float grain = hash(static_cast<int>(u * kSize), static_cast<int>(v * kSize), 11);
    const float patches = octaves(u, v, 4, 3, 12);
    return grey(0.8f + 0.35f * patches + 0.22f * (grain - 0.5f));
}

Shade dirt(float u, float v) {
    const float ground = octaves(u, v, 6, 4, 21);
    const float pebble = noise(u, v, 64, 22) > 0.82f ? 0.12f : 0.f;
    const float value = 0.72f + 0.55f * ground + pebble;
    return {value * 1.04f, value, value * 0.94f};
}

Shade grass(float u, float v) {
    const float tufts = octaves(u, v, 8, 4, 31);
    // Halving v gives two neighbouring rows the same hash, so the blades are two texels tall.
    const float blades = hash(static_cast<int>(u * kSize), static_cast<int>(v * kSize * 0.5f), 32);
    const float value = 0.7f + 0.5f * tufts + 0.2f * (blades - 0.5f);
    return {value * 0.96f, value * (1.0f + 0.1f * tufts), value * 0.92f};
}

Shade paintedMetal(float u, float v) {
    const float wear = octaves(u, v, 8, 3, 41);
    const float scratch = noise(u * 0.2f, v * 6.f, 32, 42) > 0.9f ? -0.08f : 0.f;
    return grey(0.94f + 0.12f * wear + scratch);
}

Shade woodPlanks(float u, float v) {
    constexpr int kPlanks = 8;
    // The cap matters only at u = 1, which would give plank 8. At u = 0.3 the product is 2.4:
    // plank 2, 0.4 of the way across.
    const int plank = std::min(static_cast<int>(u * kPlanks), kPlanks - 1);
    const float across = u * kPlanks - plank;
    const float seam = across < 0.06f ? 0.55f : 1.f;
    const float tone = 0.85f + 0.3f * hash(plank, 0, 51);
    const float grain = noise(u * 2.f + 0.37f * plank, v, 24, 52);
    const float rings = 0.9f + 0.1f * std::sin(40.f * v + 12.f * grain + plank);
    const float value = seam * tone * rings;
    return {value * 1.02f, value, value * 0.95f};
}

Shade concrete(float u, float v) {
    // Darkens the first three texels on the two low edges only; the next tile's low edge draws the
    // joint on the other side.
    const float joint = (u < 0.01f || v < 0.01f) ? 0.6f : 1.f;
    const float mottle = octaves(u, v, 8, 4, 61);
    const float grain = hash(static_cast<int>(u * kSize), static_cast<int>(v * kSize), 62);
    return grey(joint * (0.85f + 0.25f * mottle + 0.1f * (grain - 0.5f)));
}

Shade patternAt(int layer, float u, float v) {
    switch (layer) {
    case 1:
        return asphalt(u, v);
    case 2:
        return dirt(u, v);
    case 3:
        return grass(u, v);
    case 4:
        return paintedMetal(u, v);
    case 5:
        return woodPlanks(u, v);
    case 6:
        return concrete(u, v);
    default:
        return grey(1.f);
    }
}

std::uint8_t texel(float shade) {
    // A shade of 1 becomes 128. The clamp must come before the cast, as converting a float outside
    // the byte's range is undefined.
    return static_cast<std::uint8_t>(std::clamp(shade * 128.f, 0.f, 255.f));
}

} // namespace

std::vector<std::uint8_t> SurfacePatterns::generate() {
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(kLayers) * kSize * kSize * 3);
    std::size_t at = 0;
    for (int layer = 0; layer < kLayers; ++layer) {
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // The half-texel offset samples centres, so u * kSize truncates back to exactly x
                // in the patterns that hash single texels.
                const Shade shade = patternAt(layer, (x + 0.5f) / kSize, (y + 0.5f) / kSize);
                texels[at++] = texel(shade.r);
                texels[at++] = texel(shade.g);
                texels[at++] = texel(shade.b);
            }
        }
    }
    return texels;
}

} // namespace app
