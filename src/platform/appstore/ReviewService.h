#pragma once

#include "platform/appstore/StoreRequest.h"
#include "platform/appstore/StoreTypes.h"

#include <memory>

namespace eng {

// The app store's in-app review flow: a rating dialog the store draws over the game and
// decides on its own whether to show. Both requests are answered later on the main thread.
class ReviewService {
  public:
    virtual ~ReviewService() = default;
    // Asks for a ticket for one review dialog.
    virtual std::shared_ptr<const StoreRequest<ReviewFlowReply>> requestReviewFlow() = 0;
    // Shows (or, at the store's choice, does not show) the dialog the ticket stands for.
    virtual std::shared_ptr<const StoreRequest<StoreResult>>
    launchReviewFlow(const ReviewTicket& ticket) = 0;
};

} // namespace eng
