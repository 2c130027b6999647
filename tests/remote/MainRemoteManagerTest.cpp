/*
 * Runs the remote settings manager against scripted replies, from counting the launch to saving
 * the downloaded settings. A document requested 3 s after start is applied to the manager's fields
 * and, if its DONTCHANCE is true, saved 3 s later, with the promo download following the save. A
 * failed download falls back to what an earlier run stored and starts a retry, while the ad
 * controller appears at 7 s even so. Scene values and stored keys have to be set before the
 * manager's first frame.
 */
#include "remote/RemoteFixture.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

using Fault = eng::test::ScriptedReplies::Fault;

// Google Test builds a new fixture object for each test. Tables whose rows would share stored keys
// or manager state build a local RemoteFixture per row as well.
class MainRemoteManagerTest : public ::testing::Test, protected RemoteFixture {};

TEST_F(MainRemoteManagerTest, StartCountsTheLaunchRequestsAfterThreeSecondsAndCreatesAdsAtSeven) {
    engine.settings().setInt("Session", 4);
    replies.set("/settings.json", {200, regionDocument()});
    auto& manager = addManager();
    // The running total is 0.04, 2.94, 3.14, 6.84 and 7.04 s, so the checks fall just before and
    // just after the 3 s and 7 s marks.
    runGame(0.04f);
    EXPECT_EQ(MainRemoteManager::MRM.get(), &manager);
    EXPECT_EQ(engine.settings().getInt("Session"), 5);
    runGame(2.9f);
    EXPECT_EQ(replies.hits("/settings.json"), 0) << "the first request waits 3 s";
    runGame(0.2f);
    EXPECT_EQ(replies.hits("/settings.json"), 1);
    EXPECT_TRUE(manager.GameRemoteSettigsLoaded);
    runGame(3.7f);
    EXPECT_EQ(engine.find("GoogleAds"), nullptr) << "6.9 s after start";
    runGame(0.2f);
    EXPECT_NE(engine.find("GoogleAds"), nullptr) << "the ad controller comes from its template";
}

TEST_F(MainRemoteManagerTest, GameTimeStandingStillHoldsTheFirstRequestAndTheAdController) {
    replies.set("/settings.json", {200, regionDocument()});
    addManager();
    engine.time().setTimeScale(0.f);
    runGame(20.f);
    EXPECT_EQ(replies.hits("/settings.json"), 0);
    EXPECT_EQ(engine.find("GoogleAds"), nullptr);
    engine.time().setTimeScale(1.f);
    // Both waits still have their full length to go: 7.1 s passes the 3 s and the 7 s mark, and
    // the single hit shows that the stopped time is not made up for.
    runGame(7.1f);
    EXPECT_EQ(replies.hits("/settings.json"), 1);
    EXPECT_NE(engine.find("GoogleAds"), nullptr);
}

TEST_F(MainRemoteManagerTest, TheStoredRegionPicksTheDocumentMembers) {
    struct Case {
        const char* countryPromo; // nullptr: never stored
        const char* banner;
        int betweenAds;
    };
    // The stored code must match exactly, including case: USA selects its own member, while US and
    // tr fall through to OTHER, as does a value never stored.
    const Case cases[] = {
        {"TR", "banner-tr", 40},       {"USA", "banner-us", 30},   {"US", "banner-other", 50},
        {"OTHER", "banner-other", 50}, {"tr", "banner-other", 50}, {nullptr, "banner-other", 50},
    };
    for (const Case& row : cases) {
        RemoteFixture run;
        if (row.countryPromo != nullptr) {
            run.engine.settings().setString("CountryPromo", row.countryPromo);
        }
        run.replies.set("/settings.json", {200, regionDocument()});
        auto& manager = run.addManager();
        run.runGame(3.1f);
        const char* shown = row.countryPromo != nullptr ? row.countryPromo : "(absent)";
        EXPECT_EQ(manager.AdmobBanner, row.banner) << "CountryPromo " << shown;
        EXPECT_EQ(manager.AdmobShowBetweenAds, row.betweenAds) << "CountryPromo " << shown;
        EXPECT_TRUE(manager.AdmobActive);
        EXPECT_TRUE(manager.DONTCHANCE);
    }
}

TEST_F(MainRemoteManagerTest, SavingWritesEveryKeyInOrderThreeSecondsAfterApplying) {
    replies.set("/settings.json", {200, regionDocument()});
    auto& manager = addManager();
    std::vector<std::string> writes;
    runGame(3.1f);
    ASSERT_TRUE(manager.GameRemoteSettigsLoaded);
    // Installed only now, so the launch count written at start is not recorded among the saved
    // keys.
    engine.settings().onSet = [&](std::string_view key) { writes.emplace_back(key); };
    // 3.1 s plus 2.8 s is 5.9 s, just short of the save due at about 6 s; the next step reaches
    // 6.2 s.
    runGame(2.8f);
    EXPECT_TRUE(writes.empty()) << "the save waits 3 s after the document applied";
    runGame(0.3f);
    // The order matters at its end: SavedGameRemote marks the stored set as present, so with this
    // key last, a first save broken off midway leaves no marker over a partial set.
    const std::vector<std::string> expected{"AdmobActive",
                                            "AdmobBannerActive",
                                            "AdmobGecisActive",
                                            "AdmobRewardActive",
                                            "AdmobRewardGecisActive",
                                            "AdmobNativeActive",
                                            "AdmobAppOpenActive",
                                            "AppOpenShowPauseGame",
                                            "AppOpenShowStartGame",
                                            "inAppReviewActive",
                                            "Update",
                                            "ForceUpdate",
                                            "GlobalPromoActive",
                                            "RandomPromoActive",
                                            "ActiveThirdPartySDK",
                                            "AdmobAppId",
                                            "AdmobBanner",
                                            "AdmobBannerPosition",
                                            "AdmobBannerSize",
                                            "AdmobGecis",
                                            "AdmobReward",
                                            "AdmobRewardGecis",
                                            "AdmobNative",
                                            "AdmobAppOpen",
                                            "Version",
                                            "GlobalPromoURL",
                                            "AppOpenSessionCountForStartGame",
                                            "AdmobShowFirstSecond",
                                            "AdmobShowBetweenAds",
                                            "inAppReviewSession",
                                            "SavedGameRemote"};
    EXPECT_EQ(writes, expected);
    // The default of -1 tells a stored 0 from a key that is missing.
    EXPECT_EQ(engine.settings().getInt("AdmobActive", -1), 1);
    EXPECT_EQ(engine.settings().getInt("AdmobBannerActive", -1), 0);
    EXPECT_EQ(engine.settings().getString("AdmobBanner"), "banner-other");
    EXPECT_EQ(engine.settings().getString("Version"), "1.5");
    EXPECT_EQ(engine.settings().getInt("AdmobShowBetweenAds"), 50);
    EXPECT_FALSE(engine.settings().hasKey("DONTCHANCE"));
    EXPECT_TRUE(log.contains("Local promo download from " + manager.LocalPromojsonUrl))
        << "the promo chain follows the save";
}

TEST_F(MainRemoteManagerTest, DontChanceFalseAppliesInMemoryAndLeavesEveryStoredKeyAsItWas) {
    engine.settings().setInt("AdmobActive", 0);
    engine.settings().setString("AdmobBanner", "stored-banner");
    engine.settings().setInt("AdmobShowBetweenAds", 7);
    replies.set("/settings.json", {200, regionDocument(false)});
    auto& manager = addManager();
    runGame(3.1f);
    // Counting starts after the document has applied, and the run goes on to 8.1 s, past the 6 s
    // at which a save would have come.
    int writes = 0;
    engine.settings().onSet = [&](std::string_view) { ++writes; };
    runGame(5.f);
    EXPECT_EQ(manager.AdmobBanner, "banner-other") << "applied for this run";
    EXPECT_FALSE(manager.DONTCHANCE);
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(engine.settings().getInt("AdmobActive", -1), 0);
    EXPECT_EQ(engine.settings().getString("AdmobBanner"), "stored-banner");
    EXPECT_EQ(engine.settings().getInt("AdmobShowBetweenAds"), 7);
    EXPECT_FALSE(engine.settings().hasKey("SavedGameRemote"));
    EXPECT_FALSE(log.contains("Local promo download from " + manager.LocalPromojsonUrl));
}

// Stored settings from an earlier run, and what loading them gives.
void storeEarlierRun(eng::StoredSettings& settings) {
    settings.setInt("SavedGameRemote", 1);
    settings.setInt("AdmobActive", 1);
    settings.setInt("Update", 2); // neither 1 nor 0: leaves the field as it was
    settings.setString("AdmobBanner", "stored-banner");
    // 70 is none of the 30, 40 or 50 that the document's regions give, so a test can tell where
    // the value came from.
    settings.setInt("AdmobShowBetweenAds", 70);
}

TEST_F(MainRemoteManagerTest, EachFaultGivesItsFallback) {
    const std::string document = regionDocument();
    struct Case {
        const char* name;
        eng::test::ScriptedReplies::Reply reply;
        bool loadsStored; // the stored settings are loaded and the promo chain runs
        bool retries; // a retry countdown starts
        const char* banner;
    };
    // Two kinds of failure are kept apart. An error status, a broken transfer or a bad redirect
    // falls back to the stored settings and retries. A 200 reply that arrives whole does neither,
    // even when it is not JSON; with wrong-typed members the banner still changes, from the
    // scene's value to an empty string.
    const Case cases[] = {
        {"404", {404, "{}"}, true, true, "stored-banner"},
        {"500", {500, "{}"}, true, true, "stored-banner"},
        {"timeout", {200, document, Fault::Slow}, true, true, "stored-banner"},
        {"truncated", {200, document, Fault::Truncated}, true, true, "stored-banner"},
        {"dropped", {200, document, Fault::Dropped}, true, true, "stored-banner"},
        {"oversized", {200, document + std::string(2000, ' ')}, true, true, "stored-banner"},
        {"redirect loop", {200, "", Fault::RedirectLoop}, true, true, "stored-banner"},
        {"redirect to ftp", {200, "", Fault::RedirectToFtp}, true, true, "stored-banner"},
        {"not JSON", {200, "<html>busy</html>"}, false, false, "scene-banner"},
        {"wrong-typed members",
         {200, R"({"OTHER": {"AdmobBanner": 5, "AdmobActive": "yes", "AdmobShowBetweenAds": 9}})"},
         false,
         false,
         ""},
    };
    for (const Case& row : cases) {
        RemoteFixture run;
        // Leaves 1000 bytes of room above the normal document, so of these rows only the one
        // padded with 2000 spaces exceeds the limit.
        run.engine.web().limits().maxTextBytes = document.size() + 1000;
        storeEarlierRun(run.engine.settings());
        run.replies.set("/settings.json", row.reply);
        auto& manager = run.addManager();
        manager.AdmobBanner = "scene-banner";
        manager.Update = true;
        run.runGame(3.1f);
        EXPECT_EQ(manager.AdmobBanner, row.banner) << row.name;
        EXPECT_EQ(run.log.contains("Local promo download from " + manager.LocalPromojsonUrl),
                  row.loadsStored)
            << row.name;
        // At 3.1 s the failure is about 0.1 s old, so a countdown that has started still reads its
        // full 60.
        EXPECT_EQ(manager.CountDownforTryAgainGameSettings == 60, row.retries) << row.name;
        if (row.loadsStored) {
            EXPECT_FALSE(manager.GameRemoteSettigsLoaded) << row.name;
            EXPECT_TRUE(manager.AdmobActive) << row.name;
            EXPECT_TRUE(manager.Update) << row.name << ": a stored 2 keeps the current value";
            EXPECT_EQ(manager.AdmobShowBetweenAds, 70) << row.name;
        }
    }
}

// Attempts fall at 3, 65, 127 and 189 s after start, and the save at 192 s. The steps add up to
// 3.1, 64.9, 65.1, 127.1, 189.1 and 192.2 s, so only the second stops ahead of its event.
TEST_F(MainRemoteManagerTest,
       WithoutStoredSettingsAFailureRetriesEverySixtyTwoSecondsAndStoresNothing) {
    replies.set("/settings.json", {500, "{}"});
    auto& manager = addManager();
    manager.AdmobBanner = "scene-banner";
    runGame(3.1f);
    EXPECT_EQ(replies.hits("/settings.json"), 1);
    runGame(61.8f); // 64.9 s after start, 61.9 s after the failure
    EXPECT_EQ(replies.hits("/settings.json"), 1);
    runGame(0.2f);
    EXPECT_EQ(replies.hits("/settings.json"), 2) << "62 s after the failure";
    runGame(62.f);
    EXPECT_EQ(replies.hits("/settings.json"), 3) << "there is no limit on retries";
    EXPECT_EQ(manager.AdmobBanner, "scene-banner");
    EXPECT_NE(engine.find("GoogleAds"), nullptr) << "created with the scene defaults";
    EXPECT_FALSE(engine.settings().hasKey("SavedGameRemote"));
    EXPECT_FALSE(engine.settings().hasKey("AdmobBanner"));
    EXPECT_FALSE(log.contains("Local promo download from " + manager.LocalPromojsonUrl));

    replies.set("/settings.json", {200, regionDocument()});
    runGame(62.f);
    EXPECT_TRUE(manager.GameRemoteSettigsLoaded) << "a later success applies";
    runGame(3.1f);
    EXPECT_EQ(engine.settings().getInt("SavedGameRemote"), 1) << "and saves";
}

TEST_F(MainRemoteManagerTest, AnAddressThatIsNotAWebAddressEndsTheAttemptWithoutRetry) {
    auto& manager = addManager();
    // Cleared before the first request is due; the attempt then ends without the usual fallback,
    // so the settings stored below stay unread.
    manager.jsonUrl.clear(); // no services configured
    storeEarlierRun(engine.settings());
    // Runs past 65 s, when the retry after an ordinary failure would have come.
    runGame(70.f);
    EXPECT_FALSE(manager.GameRemoteSettigsLoaded);
    EXPECT_EQ(manager.CountDownforTryAgainGameSettings, 0);
    EXPECT_NE(manager.AdmobBanner, "stored-banner") << "nothing is loaded";
}

TEST_F(MainRemoteManagerTest, ThePromoChainPrefersRandomPromoThenTheGlobalAddress) {
    struct Case {
        bool random;
        bool global;
        bool localLoaded;
        const char* expectedLine; // nullptr: no promo download
        bool urlReplaced;
    };
    // Random promo wins when both switches are on, and LocalPromojsonUrl then stays as configured.
    // Promo settings already loaded stop the local download.
    const Case cases[] = {
        {true, true, false, "Random promo download from ", false},
        {false, true, false, "Local promo download from https://promo.example/global.json", true},
        {false, false, false, "Local promo download from ", false},
        {false, false, true, nullptr, false},
    };
    for (const Case& row : cases) {
        RemoteFixture run;
        auto& manager = run.addManager();
        const std::string configured = manager.LocalPromojsonUrl;
        run.frame();
        manager.RandomPromoActive = row.random;
        manager.GlobalPromoActive = row.global;
        manager.GlobalPromoURL = "https://promo.example/global.json";
        manager.LocalPromoSettigsLoaded = row.localLoaded;
        // With DONTCHANCE false the promo download would not follow, as the test of that flag
        // shows.
        manager.DONTCHANCE = true;
        run.log.clear();
        // Called directly, so the chain runs without a document or the 3 s wait, and the log
        // cleared above holds only lines from this point on.
        manager.SaveGameRemoteSettigs();
        std::vector<std::string> promoLines;
        for (const std::string& line : run.log.lines()) {
            if (line.find("promo download") != std::string::npos) {
                promoLines.push_back(line);
            }
        }
        const std::string why = std::string("random ") + (row.random ? "on" : "off") + ", global " +
                                (row.global ? "on" : "off");
        if (row.expectedLine == nullptr) {
            EXPECT_TRUE(promoLines.empty()) << why;
        } else {
            ASSERT_EQ(promoLines.size(), 1u) << why;
            // Searching backwards from position 0 can match only at the start of the line, so this
            // is a prefix test.
            EXPECT_EQ(promoLines[0].rfind(row.expectedLine, 0), 0u) << why << ": " << promoLines[0];
        }
        EXPECT_EQ(manager.LocalPromojsonUrl,
                  row.urlReplaced ? "https://promo.example/global.json" : configured)
            << why;
    }
}

TEST_F(MainRemoteManagerTest, FrameRateFollowsTheChoiceAndFallsBackToSixty) {
    auto& manager = addManager();
    // The last two choices lie outside 0 to 2 and get the same 60 as choice 1.
    const std::pair<int, int> cases[] = {{0, 30}, {1, 60}, {2, 120}, {7, 60}, {-1, 60}};
    for (const auto& [choice, rate] : cases) {
        manager.fps = static_cast<MainRemoteManager::FPS>(choice);
        // One manager serves all the rows, so a new choice has to take effect after start as well.
        runGame(0.04f);
        EXPECT_EQ(engine.time().targetFrameRate(), rate) << "fps " << choice;
    }
}

TEST_F(MainRemoteManagerTest, RewardCountdownShowsMinutesAndSecondsAndStopsAtZero) {
    auto& manager = addManager();
    auto& label = object("RewardCountDown").addComponent<eng::Text>();
    manager.RewardCountDown = &label;
    manager.AdmobShowBetweenAds = 90;
    runGame(0.04f);
    manager.ResetCountDownRewardAds();
    // One step of the countdown after the reset: 90 becomes 89, shown as 1 minute and 29 seconds.
    runGame(1.02f);
    EXPECT_EQ(label.text, "01:29");
    runGame(89.f);
    EXPECT_EQ(label.text, "00:00");
    // Overwritten so that the next check proves a fresh write and not the text left from before;
    // the routine ends after that write.
    label.text = "shown again?";
    runGame(1.f);
    EXPECT_EQ(label.text, "00:00") << "zero is shown once more";
    EXPECT_FALSE(manager.isRoutineRunning("CountdownRewardAds"));

    // Fractions are dropped and not rounded, so 59.9 gives 00:59.
    const std::pair<float, const char*> formats[] = {
        {89.f, "01:29"}, {0.f, "00:00"}, {600.f, "10:00"}, {59.9f, "00:59"}, {-5.f, "-01:-05"}};
    for (const auto& [seconds, shown] : formats) {
        EXPECT_EQ(MainRemoteManager::FormatCountdown(seconds), shown) << seconds;
    }
}

} // namespace
} // namespace game::test
