/*
 * Holds scheduled notifications in memory until the caller passes a time that reaches their due
 * time.
 */
#include "platform/notify/RecordingNotificationCentre.h"

#include <algorithm>

namespace eng {

void RecordingNotificationCentre::cancelAll() {
    pending_.clear();
    ++cancelCalls_;
}

void RecordingNotificationCentre::schedule(const LocalNotification& notification) {
    pending_.push_back({notification, now()});
}

void RecordingNotificationCentre::deliverDue(Clock::time_point time) {
    const auto due = [time](const Scheduled& scheduled) { return scheduled.dueAt() <= time; };
    // Copies before erasing; one test picks both sets, and due exactly at `time` counts.
    std::copy_if(pending_.begin(), pending_.end(), std::back_inserter(delivered_), due);
    std::erase_if(pending_, due);
}

} // namespace eng
