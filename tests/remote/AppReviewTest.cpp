/*
 * Checks when the review component asks the store for a review: one second after its first run, if
 * the stored launch count is above the manager's threshold and reviews are switched on. ReviewRun
 * sets up service, manager, launch count and component in that order, so a test only has to
 * advance time and read what the service recorded. A request yields a ticket and the dialog
 * launches only with it, which is why flowRequests() and launched() are checked separately.
 */
#include "remote/appreview.h"
#include "platform/appstore/ScriptedReviewService.h"
#include "platform/appstore/StoreServices.h"
#include "remote/RemoteFixture.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

constexpr int kAbsent = -1;

// A scripted review service, the manager with the given review settings (or none), the launch
// count stored as given, then the review component, run up to its first run.
class ReviewRun : public RemoteFixture {
  public:
    ReviewRun(int storedSession, int threshold, bool active, bool withManager = true) {
        auto service = std::make_unique<eng::ScriptedReviewService>();
        // Taken before the service moves into the engine, since the unique_ptr is empty
        // afterwards.
        store = service.get();
        eng::installReviewService(engine, std::move(service));
        if (withManager) {
            MainRemoteManager& remote = addManager();
            frame();
            remote.inAppReviewActive = active;
            remote.inAppReviewSession = threshold;
        }
        // Written after the manager's first frame, because its start adds one to the stored count:
        // a 5 stored earlier would be read as 6 and cross a threshold of 5.
        if (storedSession == kAbsent) {
            engine.settings().deleteKey("Session");
        } else {
            engine.settings().setInt("Session", storedSession);
        }
        review = &addObjectWith<appreview>("appreview");
        frame();
    }

    eng::ScriptedReviewService* store = nullptr; // owned by the engine
    appreview* review = nullptr;
};

TEST(AppReview, AsksOneSecondAfterFirstRunOnlyAboveTheThreshold) {
    struct Case {
        int session;
        int threshold;
        bool active;
        bool asks;
        const char* reason;
    };
    const Case cases[] = {
        {5, 5, true, false, "as many launches as the threshold is not more"},
        {6, 5, true, true, "one launch more than the threshold"},
        {kAbsent, 0, true, false, "no stored count reads as 0"},
        {1, 0, true, true, "a threshold of 0 asks from the first counted launch"},
        {100, 5, false, false, "reviews switched off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        ReviewRun run(c.session, c.threshold, c.active);
        EXPECT_EQ(run.review->SessionCount, c.threshold) << "copied whatever the switch";
        // The two runs stop at 0.9 s and 1.1 s, on either side of the one second wait.
        run.runFor(0.9f);
        EXPECT_EQ(run.store->flowRequests(), 0) << "nothing before one second";
        run.runFor(0.2f);
        EXPECT_EQ(run.store->flowRequests(), c.asks ? 1 : 0);
        EXPECT_EQ(run.store->launched(),
                  c.asks ? std::vector<std::string>{"ticket-1"} : std::vector<std::string>{});
        run.runFor(3.f);
        EXPECT_EQ(run.store->flowRequests(), c.asks ? 1 : 0) << "asked once per first run";
    }
}

TEST(AppReview, LaunchesTheDialogOnlyWithATicket) {
    ReviewRun failing(6, 5, true);
    // The constructor has already given the component its first run, but the request comes a
    // second later, so the service can still be changed here.
    failing.store->flowSucceeds = false;
    failing.runFor(2.f);
    EXPECT_EQ(failing.store->flowRequests(), 1);
    EXPECT_TRUE(failing.store->launched().empty()) << "a failed request ends the routine";

    ReviewRun waiting(6, 5, true);
    waiting.store->answers.atOnce = false;
    waiting.runFor(2.f);
    EXPECT_EQ(waiting.store->flowRequests(), 1);
    EXPECT_TRUE(waiting.store->launched().empty()) << "the ticket has not come yet";
    waiting.store->answers.answerAll();
    waiting.frames(2);
    EXPECT_EQ(waiting.store->launched(), std::vector<std::string>{"ticket-1"});
}

TEST(AppReview, AsksNothingWithoutTheManager) {
    ReviewRun run(100, 5, true, /*withManager=*/false);
    run.runFor(2.f);
    EXPECT_EQ(run.store->flowRequests(), 0);
    // 5 was passed as the threshold, but without a manager there is nowhere to copy it from.
    EXPECT_EQ(run.review->SessionCount, 0);
}

} // namespace
} // namespace game::test
