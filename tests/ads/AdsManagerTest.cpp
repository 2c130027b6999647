/*
 * Checks what a scene's ad trigger does at its start and through its show calls, against a
 * scripted ads backend. One test enters two scenes after the controller has loaded its ads; the
 * other starts with the trigger alone and adds the controller later.
 */
#include "AdsFixture.h"

#include "ads/AdsManager.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

class AdsManagerTest : public AdsFixture, public ::testing::Test {
  protected:
    // Loads a scene of that name holding an ad trigger; returns after its first frame.
    void enterScene(const std::string& name) {
        engine.scenes().add(name, [](eng::Engine& target) {
            target.createObject("AdsManager").addComponent<AdsManager>();
        });
        engine.scenes().load(name);
        frames(2);
    }
};

TEST_F(AdsManagerTest, TheMenuSceneRunsTheStartRuleOnlyUnderItsExactName) {
    // 6 is above the fixture's limit of 5, so the launch count would let the start ad show and the
    // scene name alone decides.
    engine.settings().setInt("Session", 6);
    startLoaded();
    finish(AdFormat::AppOpen);
    engine.time().setTimeScale(0.f);

    enterScene("mainmenu");
    EXPECT_EQ(engine.time().timeScale(), 1.f);
    // The banner is requested in either scene; the app-open ad is not.
    EXPECT_EQ(backend->loadCount(AdFormat::Banner), 1);
    EXPECT_EQ(backend->shownCount(AdFormat::AppOpen), 0);

    enterScene("MainMenu");
    EXPECT_EQ(backend->loadCount(AdFormat::Banner), 2);
    EXPECT_TRUE(backend->loads(AdFormat::Banner)[0].ad->destroyed()); // re-created
    EXPECT_EQ(backend->shownCount(AdFormat::AppOpen), 1);
    EXPECT_TRUE(log.contains("6  5"));
}

TEST_F(AdsManagerTest, BeforeTheControllerExistsASceneOnlySetsNormalSpeed) {
    AdsManager& trigger = addObjectWith<AdsManager>("AdsManager");
    engine.time().setTimeScale(0.f);
    frame();
    EXPECT_EQ(engine.time().timeScale(), 1.f);
    trigger.ShowGecis();
    trigger.ShowReward();
    trigger.ShowRewardGecis();
    EXPECT_EQ(backend->initializeCount(), 0);
    EXPECT_TRUE(backend->shown().empty());

    // The same trigger finds the controller once it exists, so the three calls that did nothing
    // above now show three ads.
    startLoaded();
    for (AdFormat format :
         {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::RewardedInterstitial}) {
        finish(format);
    }
    trigger.ShowGecis();
    trigger.ShowReward();
    trigger.ShowRewardGecis();
    EXPECT_EQ(backend->shown().size(), 3u);
}

} // namespace
} // namespace game::test
