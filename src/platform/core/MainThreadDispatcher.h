#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace eng {

// Actions that any thread hands to the main thread. The engine runs, once per frame, every
// action queued before that frame's turn came (actions queued while they run wait for the next
// frame), in order of queueing. Queueing is thread-safe and never runs the action at once.
class MainThreadDispatcher {
  public:
    void post(std::function<void()> action);
    // Runs the actions queued so far (the engine calls it once per frame).
    void runQueued();
    int queuedCount() const;

  private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queued_;
    std::vector<std::function<void()>> running_; // kept between frames: no allocation when idle
};

} // namespace eng
