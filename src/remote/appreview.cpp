/*
 * Compares the launch count with the remote threshold and, if it is passed, obtains a review
 * ticket and launches the dialog with it.
 */
#include "remote/appreview.h"

#include "platform/appstore/StoreServices.h"
#include "platform/core/Engine.h"
#include "remote/MainRemoteManager.h"

namespace game {

void appreview::onFirstRun() {
    session = settings().getInt("Session", 0);
    _reviewManager = &eng::reviewService(engine());
    const MainRemoteManager* manager = MainRemoteManager::MRM.get();
    if (manager == nullptr) {
        return;
    }
    SessionCount = manager->inAppReviewSession;
    // Strictly greater: with a threshold of 3, session 3 asks nothing and session 4 does.
    if (manager->inAppReviewActive && session > SessionCount) {
        startRoutine(RequestReview(), "RequestReview");
    }
}

eng::Routine appreview::RequestReview() {
    co_await eng::WaitSeconds{1.f};
    const auto flow = _reviewManager->requestReviewFlow();
    co_await eng::WaitFor{*flow};
    if (flow->result().error != eng::ReviewErrorCode::NoError) {
        co_return;
    }
    // The ticket is kept in the member while the launch runs and dropped afterwards, whatever the
    // launch's outcome.
    _playReviewInfo = flow->result().ticket;
    const auto launch = _reviewManager->launchReviewFlow(*_playReviewInfo);
    co_await eng::WaitFor{*launch};
    _playReviewInfo.reset();
}

} // namespace game
