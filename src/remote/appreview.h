#pragma once

#include "platform/appstore/StoreTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

#include <optional>

namespace eng {
class ReviewService;
}

namespace game {

// Asks the app store for its rating dialog once the player has launched the game more often
// than the remote settings' threshold (inAppReviewSession), when the remote settings switch
// reviews on. Decides once, when it first runs; the request follows one second of game time
// later, and the store decides whether a dialog is shown. A failing store (the desktop has
// none) ends the request silently.
class appreview : public eng::Component {
  public:
    int SessionCount = 0; // the threshold, copied from the remote settings manager

    void onFirstRun() override;

  private:
    eng::Routine RequestReview();

    eng::ReviewService* _reviewManager = nullptr; // the engine's review service
    std::optional<eng::ReviewTicket> _playReviewInfo; // held from the ticket to the dialog's end
    int session = 0; // the launch count ("Session")
};

} // namespace game
