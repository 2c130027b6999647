#pragma once

#include "platform/appstore/ReviewService.h"

namespace eng {

// The review service of a device without an app store (the desktop): every review-flow
// request fails at once with StoreUnavailable, so no dialog is ever launched.
class UnavailableReviewService : public ReviewService {
  public:
    std::shared_ptr<const StoreRequest<ReviewFlowReply>> requestReviewFlow() override;
    std::shared_ptr<const StoreRequest<StoreResult>>
    launchReviewFlow(const ReviewTicket& ticket) override;
};

} // namespace eng
