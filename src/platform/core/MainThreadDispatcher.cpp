/*
 * Collects actions under a mutex and runs them in batches on the caller's thread.
 */
#include "platform/core/MainThreadDispatcher.h"

namespace eng {

void MainThreadDispatcher::post(std::function<void()> action) {
    const std::lock_guard lock(mutex_);
    queued_.push_back(std::move(action));
}

void MainThreadDispatcher::runQueued() {
    {
        const std::lock_guard lock(mutex_);
        if (queued_.empty()) {
            return;
        }
        // Running the batch from a swapped-out vector, with the lock released, lets an action call
        // post() without deadlock.
        running_.swap(queued_);
    }
    for (auto& action : running_) {
        action();
    }
    running_.clear();
}

int MainThreadDispatcher::queuedCount() const {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(queued_.size());
}

} // namespace eng
