#pragma once

#include <cstdint>
#include <vector>

namespace app {

// The procedural surface patterns, made at start-up: one square RGB8 image per
// eng::Material::Surface (in its order; the first, plain, is flat), each seamless when tiled.
// A texel of 128 leaves the material's colour as it is; darker and lighter texels shade it.
struct SurfacePatterns {
    static constexpr int kSize = 256;
    static constexpr int kLayers = 7;

    // kLayers images of kSize x kSize RGB texels, one after the other.
    static std::vector<std::uint8_t> generate();
};

} // namespace app
