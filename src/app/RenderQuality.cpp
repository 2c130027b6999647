/*
 * Maps a quality level to its row of fixed drawing settings.
 */
#include "app/RenderQuality.h"

#include <algorithm>
#include <array>

namespace app {

RenderQuality RenderQuality::forLevel(int level) {
    // Rows that stop early keep the member defaults: not vertex lit, inset view drawn.
    static constexpr std::array<RenderQuality, 6> kLevels{{
        {0, 0, 0.f, 0, 0.f, 150.f, false, 0.f, true, false},
        {0, 0, 0.f, 0, 0.003f, 220.f, false, 25.f},
        {1024, 1, 40.f, 0, 0.004f, 300.f, false, 30.f},
        {1024, 1, 45.f, 0, 0.004f, 400.f, true, 40.f},
        {2048, 4, 50.f, 2, 0.004f, 600.f, true, 60.f},
        {4096, 9, 65.f, 4, 0.004f, 800.f, true, 100.f},
    }};
    // Level -3 gives row 0, level 9 row 5.
    return kLevels[static_cast<std::size_t>(std::clamp(level, 0, 5))];
}

} // namespace app
