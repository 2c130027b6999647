#pragma once

#include "platform/notify/NotificationCentre.h"

#include <chrono>
#include <functional>
#include <vector>

namespace eng {

// A notification centre that keeps what is scheduled in memory, for tests and scripted runs.
// Each notification is stamped with the clock's time when scheduled; deliverDue() moves the
// ones due by a given time from pending to delivered, as the device would show them.
class RecordingNotificationCentre : public NotificationCentre {
  public:
    using Clock = std::chrono::system_clock;
    struct Scheduled {
        LocalNotification notification;
        Clock::time_point scheduledAt;
        Clock::time_point dueAt() const { return scheduledAt + notification.delay; }
    };

    // The time stamped on each scheduled notification; the system clock unless replaced.
    std::function<Clock::time_point()> now = [] { return Clock::now(); };

    void cancelAll() override;
    void schedule(const LocalNotification& notification) override;
    void deliverDue(Clock::time_point time);

    const std::vector<Scheduled>& pending() const { return pending_; }
    const std::vector<Scheduled>& delivered() const { return delivered_; }
    int cancelCalls() const { return cancelCalls_; }

  private:
    std::vector<Scheduled> pending_;
    std::vector<Scheduled> delivered_;
    int cancelCalls_ = 0;
};

} // namespace eng
