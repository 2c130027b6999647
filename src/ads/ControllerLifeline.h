#pragma once

#include <mutex>

namespace game {

class GoogleMobileAdsScript;

// How handlers that the ads thread raises reach the ad controller: only while it lives, and its
// destruction waits for a handler that is running. Handlers must not take the lifeline from
// inside the main thread's calls into the ads SDK (those go through the dispatcher instead).
class ControllerLifeline {
  public:
    explicit ControllerLifeline(GoogleMobileAdsScript& controller) : controller_(&controller) {}

    template <class Call> void with(Call call) {
        const std::lock_guard lock(mutex_);
        if (controller_ != nullptr) {
            call(*controller_);
        }
    }
    // For actions the main thread runs: the controller, or null once it is gone. Destruction
    // also happens on the main thread, so the pointer holds for the rest of the action.
    GoogleMobileAdsScript* mainThreadTarget() {
        const std::lock_guard lock(mutex_);
        return controller_;
    }
    void end() {
        const std::lock_guard lock(mutex_);
        controller_ = nullptr;
    }

  private:
    std::recursive_mutex mutex_;
    GoogleMobileAdsScript* controller_;
};

} // namespace game
