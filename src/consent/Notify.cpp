/*
 * Builds the whole set of reminders from kLadder on every pause change, clears what was pending,
 * and schedules the set only when pausing.
 */
#include "consent/Notify.h"

#include "platform/core/Engine.h"
#include "platform/locale/Words.h"
#include "platform/notify/Notifications.h"

#include <chrono>

namespace game {

using eng::WordIDs;

// The array size is fixed by kReminderCount: a seventh row without raising it fails to compile,
// while raising it alone leaves a zeroed row due after 0 days.
const std::array<Notify::Reminder, Notify::kReminderCount> Notify::kLadder{{
    {2, WordIDs::NotifiyTittleOne, WordIDs::NotifiyDescOne},
    {4, WordIDs::NotifiyTittleTwo, WordIDs::NotifiyDescTwo},
    {6, WordIDs::NotifyTittleThree, WordIDs::NotifyDescThree},
    {8, WordIDs::NotifiyTittleFour, WordIDs::NotifiyDescFour},
    {10, WordIDs::NotifiyTittleFive, WordIDs::NotifiyDescFive},
    {15, WordIDs::NotifiyTittleSix, WordIDs::NotifiyDescSix},
}};

void Notify::onApplicationPause(bool paused) {
    std::array<eng::LocalNotification, kReminderCount> reminders;
    for (int index = 0; index < kReminderCount; ++index) {
        const Reminder& step = kLadder[index];
        eng::LocalNotification& reminder = reminders[index];
        reminder.title = eng::word(engine(), step.title);
        reminder.text = eng::word(engine(), step.text);
        reminder.delay = std::chrono::days(step.days);
        reminder.smallIconColour = eng::Vec4(0.f, 0.f, 1.f, 1.f);
        reminder.smallIconKind = eng::SmallIconKind::Bell;
    }
    eng::NotificationCentre& centre = eng::notificationCentre(engine());
    // Has to come before the loop, since afterwards it would drop the reminders just scheduled.
    centre.cancelAll();
    if (paused) {
        for (const eng::LocalNotification& reminder : reminders) {
            centre.schedule(reminder);
        }
    }
}

} // namespace game
