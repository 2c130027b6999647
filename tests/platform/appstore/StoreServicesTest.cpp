/*
 * Checks the store services an engine hands out in two situations: with no store installed, where
 * requests come back already finished and failed, and with a scripted service installed, where a
 * request stays open until the test releases the answer.
 */
#include "platform/appstore/StoreServices.h"
#include "platform/appstore/ScriptedUpdateService.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

namespace eng::test {
namespace {

TEST(StoreServices, WithoutAStoreEveryRequestFailsAtOnce) {
    SceneFixture scene;
    ReviewService& review = reviewService(scene.engine);
    const auto flow = review.requestReviewFlow();
    ASSERT_TRUE(flow->isDone());
    EXPECT_EQ(flow->result().error, ReviewErrorCode::StoreUnavailable);
    EXPECT_EQ(review.launchReviewFlow({"any"})->result(), StoreResult::Failed);

    UpdateService& update = updateService(scene.engine);
    const auto info = update.appUpdateInfo();
    ASSERT_TRUE(info->isDone());
    EXPECT_EQ(info->result().result, StoreResult::Failed);
    EXPECT_EQ(update.startUpdate({}, {})->result(), StoreResult::Failed);
}

TEST(StoreServices, AnInstalledServiceAnswersWhenTheTestSays) {
    SceneFixture scene;
    auto scripted = std::make_unique<ScriptedUpdateService>();
    // Keep a reference before the pointer is moved into the engine: `scripted` is empty
    // afterwards, and the test still has to steer the service while requests go through the
    // engine.
    ScriptedUpdateService& service = *scripted;
    installUpdateService(scene.engine, std::move(scripted));
    service.answers.atOnce = false;
    service.info = {UpdateAvailability::UpdateAvailable, "2.0"};

    const auto info = updateService(scene.engine).appUpdateInfo();
    EXPECT_FALSE(info->isDone());
    service.answers.answerAll();
    ASSERT_TRUE(info->isDone());
    EXPECT_EQ(info->result().result, StoreResult::Succeeded);
    EXPECT_EQ(info->result().info.availableVersion, "2.0");
    EXPECT_EQ(service.answers.held(), 0);
}

} // namespace
} // namespace eng::test
