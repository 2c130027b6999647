#pragma once

#include "platform/notify/NotificationCentre.h"

#include <memory>

namespace eng {

class Engine;

// This engine's notification centre: the one installed, else one that only records in memory
// (so a test or tool engine never reaches the desktop).
NotificationCentre& notificationCentre(Engine& engine);
void installNotificationCentre(Engine& engine, std::unique_ptr<NotificationCentre> centre);

} // namespace eng
