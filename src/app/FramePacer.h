#pragma once

#include <chrono>

namespace app {

// Measures each frame's wall time and holds frames to a target rate. -1 (or 0) as the
// target means no waiting: the display's vertical sync, when on, paces the frames.
class FramePacer {
  public:
    FramePacer();
    // Seconds since the previous call (the first call: 0).
    float beginFrame();
    // Sleeps until 1 / targetFrameRate seconds after the frame began.
    void endFrame(int targetFrameRate);

  private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point frameStart_;
    bool started_ = false;
};

} // namespace app
