/*
 * Answers review requests from the success flags and passes each answer through `answers`, which
 * delivers it now or later.
 */
#include "platform/appstore/ScriptedReviewService.h"

namespace eng {

std::shared_ptr<const StoreRequest<ReviewFlowReply>> ScriptedReviewService::requestReviewFlow() {
    ++flowRequests_;
    auto request = std::make_shared<StoreRequest<ReviewFlowReply>>();
    // The outcome is fixed at the request; changing the flag later does not alter a held answer.
    const ReviewFlowReply reply =
        flowSucceeds
            ? ReviewFlowReply{ReviewErrorCode::NoError, {"ticket-" + std::to_string(flowRequests_)}}
            : ReviewFlowReply{ReviewErrorCode::RequestFailed, {}};
    answers.give([request, reply] { request->complete(reply); });
    return request;
}

std::shared_ptr<const StoreRequest<StoreResult>>
ScriptedReviewService::launchReviewFlow(const ReviewTicket& ticket) {
    launched_.push_back(ticket.token);
    auto request = std::make_shared<StoreRequest<StoreResult>>();
    const StoreResult result = launchSucceeds ? StoreResult::Succeeded : StoreResult::Failed;
    answers.give([request, result] { request->complete(result); });
    return request;
}

} // namespace eng
