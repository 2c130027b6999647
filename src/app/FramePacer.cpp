/*
 * Frames are timed on the steady clock from one beginFrame to the next, and endFrame sleeps out
 * the rest of the current one.
 */
#include "app/FramePacer.h"

#include <thread>

namespace app {

FramePacer::FramePacer() : frameStart_(Clock::now()) {}

float FramePacer::beginFrame() {
    const Clock::time_point now = Clock::now();
    const float seconds = started_ ? std::chrono::duration<float>(now - frameStart_).count() : 0.f;
    started_ = true;
    frameStart_ = now;
    return seconds;
}

void FramePacer::endFrame(int targetFrameRate) {
    if (targetFrameRate <= 0) {
        return;
    }
    const auto due = frameStart_ + std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(1.0 / targetFrameRate));
    // A target of 50 gives 20 ms; a due time already past does not wait.
    std::this_thread::sleep_until(due);
}

} // namespace app
