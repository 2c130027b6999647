#pragma once

#include "platform/notify/LocalNotification.h"

namespace eng {

// The device's local-notification facility: notifications the app schedules to show later,
// also when the app is not running.
class NotificationCentre {
  public:
    virtual ~NotificationCentre() = default;
    // Cancels every notification this app has scheduled and that has not shown yet; other
    // programs' notifications stay.
    virtual void cancelAll() = 0;
    virtual void schedule(const LocalNotification& notification) = 0;
};

} // namespace eng
