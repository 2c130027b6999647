#pragma once

#include "scenarios/StepSequence.h"

#include <chrono>
#include <string>

namespace eng {
class Engine;
}

namespace app {

// Watches one full-screen ad from the moment the player asks for it: it must come on screen
// within kOpenSeconds and close within kCloseSeconds of wall time (the ads thread keeps wall
// time, not game time), no game time may pass in a frame that starts while it is up, and game
// time must run again once it has closed. Step it once per frame, before the frame runs.
class AdBreakWatch {
  public:
    static constexpr float kOpenSeconds = 5.f;
    static constexpr float kCloseSeconds = 10.f;

    void start();
    StepStatus step(const eng::Engine& engine, std::string& failure);
    int heldFrames() const { return heldFrames_; }

  private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point asked_;
    bool wasUp_ = false;
    bool closed_ = false;
    double lastTime_ = 0.0;
    double closedAt_ = 0.0;
    int heldFrames_ = 0;
};

} // namespace app
