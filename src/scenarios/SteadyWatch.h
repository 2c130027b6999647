#pragma once

#include "platform/math/Types.h"

namespace app {

// Watches a point a player follows with the eye and tells when it has been steady: moving
// horizontally slower than a speed for a number of frames in a row.
class SteadyWatch {
  public:
    // Feeds this frame's position; true once the point has been steady long enough.
    bool steady(eng::Vec3 position, float frameSeconds, float maxSpeed, int frames);
    // Vertical speed of the last frame, m/s.
    float verticalSpeed() const { return verticalSpeed_; }
    void reset() { seen_ = false; }

  private:
    eng::Vec3 last_{0.f};
    bool seen_ = false;
    int steadyFrames_ = 0;
    float verticalSpeed_ = 0.f;
};

} // namespace app
