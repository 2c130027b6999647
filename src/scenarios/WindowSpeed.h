#pragma once

#include "platform/math/Types.h"

#include <array>

namespace app {

// The speed of a point averaged over its last kFrames frames (m/s): the distance between the
// oldest and the newest position over the time between them. A one-frame jolt hardly moves
// it; a body flung away does.
class WindowSpeed {
  public:
    static constexpr int kFrames = 15;

    // Feeds this frame's position and the frame's length; returns the windowed speed (0 until
    // the window is full).
    float update(eng::Vec3 position, float frameSeconds);

  private:
    std::array<eng::Vec3, kFrames> positions_{};
    std::array<float, kFrames> seconds_{};
    int next_ = 0;
    int filled_ = 0;
};

} // namespace app
