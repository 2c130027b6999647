#pragma once

#include "platform/appstore/ReviewService.h"
#include "platform/appstore/StoreAnswers.h"

#include <string>
#include <vector>

namespace eng {

// A review service that tests drive: it succeeds or fails as told, answers at once or when
// the test says (answers.atOnce), and records what the game asked for. Main thread only.
class ScriptedReviewService : public ReviewService {
  public:
    bool flowSucceeds = true; // review-flow requests get a ticket, else RequestFailed
    bool launchSucceeds = true;
    StoreAnswers answers;

    std::shared_ptr<const StoreRequest<ReviewFlowReply>> requestReviewFlow() override;
    std::shared_ptr<const StoreRequest<StoreResult>>
    launchReviewFlow(const ReviewTicket& ticket) override;

    int flowRequests() const { return flowRequests_; }
    // The tokens of the tickets launched, in order.
    const std::vector<std::string>& launched() const { return launched_; }

  private:
    int flowRequests_ = 0;
    std::vector<std::string> launched_;
};

} // namespace eng
