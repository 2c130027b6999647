#pragma once

#include "platform/appstore/ReviewService.h"
#include "platform/appstore/UpdateService.h"

#include <memory>

namespace eng {

class Engine;

// This engine's app store services: the ones installed, else those of a device without a
// store, whose every request fails (the desktop has no app store). Install before the first
// scene loads: components keep the service they found when they first ran.
ReviewService& reviewService(Engine& engine);
UpdateService& updateService(Engine& engine);
void installReviewService(Engine& engine, std::unique_ptr<ReviewService> service);
void installUpdateService(Engine& engine, std::unique_ptr<UpdateService> service);

} // namespace eng
