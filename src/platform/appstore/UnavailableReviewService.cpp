/*
 * Hands back fixed failure replies wrapped as requests, so callers use the same request interface
 * as with a working store.
 */
#include "platform/appstore/UnavailableReviewService.h"

namespace eng {

std::shared_ptr<const StoreRequest<ReviewFlowReply>> UnavailableReviewService::requestReviewFlow() {
    return answeredRequest(ReviewFlowReply{ReviewErrorCode::StoreUnavailable, {}});
}

std::shared_ptr<const StoreRequest<StoreResult>>
UnavailableReviewService::launchReviewFlow(const ReviewTicket&) {
    return answeredRequest(StoreResult::Failed);
}

} // namespace eng
