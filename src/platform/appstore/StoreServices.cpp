/*
 * Keeps one review and one update service per engine, and fills an empty slot with an unavailable
 * one when it is first asked for.
 */
#include "platform/appstore/StoreServices.h"

#include "platform/appstore/UnavailableReviewService.h"
#include "platform/appstore/UnavailableUpdateService.h"
#include "platform/core/Engine.h"

namespace eng {

namespace {

struct StoreSlots {
    std::unique_ptr<ReviewService> review;
    std::unique_ptr<UpdateService> update;
};

} // namespace

ReviewService& reviewService(Engine& engine) {
    auto& slots = engine.services().get<StoreSlots>();
    if (slots.review == nullptr) {
        slots.review = std::make_unique<UnavailableReviewService>();
    }
    return *slots.review;
}

UpdateService& updateService(Engine& engine) {
    auto& slots = engine.services().get<StoreSlots>();
    if (slots.update == nullptr) {
        slots.update = std::make_unique<UnavailableUpdateService>();
    }
    return *slots.update;
}

void installReviewService(Engine& engine, std::unique_ptr<ReviewService> service) {
    // Destroys the service installed before, so references obtained from reviewService() must no
    // longer be used. Installing null brings back the unavailable service at the next request.
    engine.services().get<StoreSlots>().review = std::move(service);
}

void installUpdateService(Engine& engine, std::unique_ptr<UpdateService> service) {
    engine.services().get<StoreSlots>().update = std::move(service);
}

} // namespace eng
