/*
 * Keeps one notification centre per engine in the engine's service store, creating an in-memory
 * one on the first request if none was installed.
 */
#include "platform/notify/Notifications.h"

#include "platform/core/Engine.h"
#include "platform/notify/RecordingNotificationCentre.h"

namespace eng {

namespace {

struct NotificationSlot {
    std::unique_ptr<NotificationCentre> centre;
};

} // namespace

NotificationCentre& notificationCentre(Engine& engine) {
    auto& slot = engine.services().get<NotificationSlot>();
    if (slot.centre == nullptr) {
        slot.centre = std::make_unique<RecordingNotificationCentre>();
    }
    return *slot.centre;
}

void installNotificationCentre(Engine& engine, std::unique_ptr<NotificationCentre> centre) {
    // The centre held before is destroyed here, so references to it end.
    engine.services().get<NotificationSlot>().centre = std::move(centre);
}

} // namespace eng
