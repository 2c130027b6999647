#pragma once

#include "platform/math/Types.h"

#include <array>

namespace app {

// The lights of one frame in linear RGB: the sun (the first enabled directional light; it
// casts the shadows), further directional lights summed as a fill that lights every side
// alike, and point and spot lights.
struct SceneLights {
    static constexpr int kMaxPoint = 16; // point and spot lights together

    bool hasSun = false;
    eng::Vec3 sunDirection{0.f, -1.f, 0.f}; // the way the light travels
    eng::Vec3 sunColor{0.f};
    eng::Vec3 fill{0.f};
    int pointCount = 0;
    std::array<eng::Vec4, kMaxPoint> pointPositionRange{}; // xyz position, w range in metres
    std::array<eng::Vec3, kMaxPoint> pointColor{};
    std::array<eng::Vec4, kMaxPoint> spotDirectionCos{}; // w below -1.5: a point light
};

} // namespace app
