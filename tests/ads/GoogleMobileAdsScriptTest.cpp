/*
 * Drives the ad controller through start-up, loading, showing and dismissal, and checks the result
 * on a scripted backend that counts loads, shows and destroyed ads. A test usually stores
 * settings, starts the controller, completes the SDK's initialization, runs a frame for the queued
 * loads, and then ends those loads by hand. Nothing finishes loading by itself, so a test decides
 * whether a show call meets a ready ad, a pending one or none. Table tests build a new fixture per
 * row so that counts and stored settings start afresh.
 */
#include "AdsFixture.h"

#include "platform/core/Engine.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

using eng::ads::AdapterState;

class GoogleMobileAdsScriptTest : public AdsFixture, public ::testing::Test {};

TEST_F(GoogleMobileAdsScriptTest, StartUpConfiguresTheSdkAndReadsConsentAndLaunchCount) {
    // Both values must be stored before start(), because the controller reads them in its start-up
    // frame.
    engine.settings().setInt("npa", 1);
    engine.settings().setInt("Session", 7);
    Controller& ads = start();

    EXPECT_EQ(Controller::_googleMobileAdsScript.get(), &ads);
    EXPECT_EQ(backend->initializeCount(), 1);
    const auto configuration = backend->configuration();
    EXPECT_EQ(configuration.testDeviceIds,
              (std::vector<std::string>{"SIMULATOR", ads.AndroidTestDeviceId}));
    EXPECT_EQ(configuration.tagForChildDirectedTreatment,
              eng::ads::TagForChildDirectedTreatment::Unspecified);
    EXPECT_EQ(ads.npa(), 1);
    EXPECT_EQ(ads.launchCount(), 7);
    // The unit ids come from the remote settings manager that the fixture filled in, which shows
    // that they were copied during start-up.
    EXPECT_EQ(ads.AndroidBannerId, "banner-unit");
    EXPECT_EQ(ads.AndroidAppOpenId, "app-open-unit");
}

TEST_F(GoogleMobileAdsScriptTest, EachReadyAdapterQueuesOneFullLoadForTheNextFrame) {
    start();
    backend->completeInitialization({{"first", {AdapterState::Ready, ""}},
                                     {"quiet", {AdapterState::NotReady, ""}},
                                     {"second", {AdapterState::Ready, ""}}});
    // The adapter lines are logged inside the completion callback itself, while the loads it asks
    // for wait for a frame.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Adapter: first is initialized.",
                                                     "Adapter: quiet not ready.",
                                                     "Adapter: second is initialized."}));
    EXPECT_EQ(backend->loadCount(AdFormat::Interstitial), 0); // not before the next frame
    frame();
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::AppOpen, AdFormat::Rewarded,
                            AdFormat::RewardedInterstitial}) {
        // Two of the three adapters are ready, and each queues a load of all four kinds: 2 x 1 = 2
        // per kind. The adapter that is not ready adds none.
        EXPECT_EQ(backend->loadCount(format), 2);
    }
    // Banners are not part of the queued load; they need a RequestBannerAd call.
    EXPECT_EQ(backend->loadCount(AdFormat::Banner), 0);
    EXPECT_EQ(backend->destroyedCount(AdFormat::Interstitial), 1); // the first one replaced
}

TEST_F(GoogleMobileAdsScriptTest, EveryRequestCarriesTheGameKeywordAndTheConsentFlagAsText) {
    struct Case {
        bool stored;
        int npa;
        std::string sent;
    };
    // With nothing stored the flag is sent as "0". The 7 shows that the stored number is passed on
    // as it is, not reduced to 0 or 1.
    for (const Case& c : {Case{false, 0, "0"}, Case{true, 1, "1"}, Case{true, 7, "7"}}) {
        // The inner fixture installs its own backend and manager in the global slots and clears
        // the backend when it ends, so from here on the loop must use only fresh, not the outer
        // fixture.
        AdsFixture fresh;
        if (c.stored) {
            fresh.engine.settings().setInt("npa", c.npa);
        }
        fresh.startLoaded();
        // Start-up loads the other four kinds but no banner, so without this call at(0) would
        // throw for the banner format.
        fresh.controller->RequestBannerAd();
        for (AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::AppOpen,
                                AdFormat::Rewarded, AdFormat::RewardedInterstitial}) {
            const auto request = fresh.backend->loads(format).at(0).request;
            EXPECT_EQ(request.keywords, std::vector<std::string>{"game"});
            EXPECT_EQ(request.extras, (std::map<std::string, std::string>{{"npa", c.sent}}));
        }
    }
}

TEST_F(GoogleMobileAdsScriptTest, RemoteBannerPositionAndSizeOutsideTheirRanges) {
    struct Case {
        int position;
        int size;
        int expectedPosition;
        Controller::BANNERSIZE expectedSize;
    };
    // Position 5 is still accepted while 6 and -1 fall back to 0. Sizes 1 and 2 map to their own
    // values, while 3 and -1 fall back to BANNER.
    for (const Case& c :
         {Case{5, 2, 5, Controller::FULL_BANNER}, Case{6, 3, 0, Controller::BANNER},
          Case{-1, -1, 0, Controller::BANNER}, Case{3, 1, 3, Controller::SMART_BANNER}}) {
        AdsFixture fresh;
        // The casts put numbers into the enums that may have no named value, as a remote setting
        // could. They must be set before start(), when the controller copies them.
        fresh.manager->BannerPosition = static_cast<MainRemoteManager::Orientation>(c.position);
        fresh.manager->bannersize = static_cast<MainRemoteManager::BANNERSIZE>(c.size);
        Controller& ads = fresh.start();
        EXPECT_EQ(ads.bannerPosition(), c.expectedPosition) << c.position;
        EXPECT_EQ(ads.bannersize, c.expectedSize) << c.size;
    }
}

TEST_F(GoogleMobileAdsScriptTest, BannerSizesAndLogLines) {
    struct Case {
        int size;
        eng::ads::AdSize adSize;
        const char* line;
    };
    Controller& ads = start();
    for (const Case& c : {Case{0, {320, 50}, "Reklam Banner size work"},
                          Case{1, {-1, 50}, "Reklam Banner size work"},
                          Case{2, {300, 250}, "Reklam Banner size work"},
                          Case{9, {320, 50}, "Reklam Banner size work Defaultttttttt"}}) {
        log.clear();
        // The size is read when the banner is requested, so changing it after start-up takes
        // effect on the next request. The 9 takes the default branch: same 320 x 50 size as 0, but
        // a different log line.
        ads.bannersize = static_cast<Controller::BANNERSIZE>(c.size);
        ads.RequestBannerAd();
        EXPECT_EQ(ads.currentBanner()->size(), c.adSize) << c.size;
        EXPECT_EQ(ads.currentBanner()->position(), ads.bannerPosition());
        EXPECT_EQ(log.lines(), std::vector<std::string>{c.line});
    }
    // Each request destroyed the banner before it.
    EXPECT_EQ(backend->destroyedCount(AdFormat::Banner), 3);
}

TEST_F(GoogleMobileAdsScriptTest, EachShowNeedsItsSwitchAndTheMasterSwitch) {
    struct Kind {
        const char* name;
        // Pointers to members let one loop body flip the switch and call the show method of
        // whichever kind the row names.
        bool Controller::*flag;
        void (Controller::*show)();
        AdFormat format;
    };
    const Kind kinds[] = {
        {"interstitial", &Controller::InterstitialActive, &Controller::ShowInterstitialAd,
         AdFormat::Interstitial},
        {"rewarded", &Controller::RewardedActive, &Controller::ShowRewardedAd, AdFormat::Rewarded},
        {"rewarded interstitial", &Controller::RewardedInterstitialActive,
         &Controller::ShowRewardedInterstitialAd, AdFormat::RewardedInterstitial},
        {"app-open", &Controller::AppOpenActive, &Controller::ShowAppOpenAd, AdFormat::AppOpen},
    };
    for (const Kind& kind : kinds) {
        // Both switches on must show the ad; turning off either one alone must be enough to stop
        // it. Both off is not tried.
        for (const auto& [flag, master] :
             {std::pair{true, true}, std::pair{false, true}, std::pair{true, false}}) {
            AdsFixture fresh;
            Controller& ads = fresh.startLoaded();
            for (AdFormat format : {AdFormat::Interstitial, AdFormat::AppOpen, AdFormat::Rewarded,
                                    AdFormat::RewardedInterstitial}) {
                // All four loads are ended first, so a missing show can only come from the
                // switches and not from an ad that is still loading.
                fresh.finish(format);
            }
            ads.*kind.flag = flag;
            ads.AdmobActive = master;
            (ads.*kind.show)();
            EXPECT_EQ(fresh.backend->shownCount(kind.format), flag && master ? 1 : 0)
                << kind.name << " switch " << flag << " master " << master;
            // The count stays at the one start-up load: neither a refused show nor a successful
            // one starts another.
            EXPECT_EQ(fresh.backend->loadCount(kind.format), 1) << kind.name;
        }
    }
}

TEST_F(GoogleMobileAdsScriptTest, BannerNeedsBothSwitchesAndLeavesAnOldBannerAlone) {
    Controller& ads = start();
    ads.BannerActive = false;
    ads.RequestBannerAd();
    EXPECT_EQ(ads.currentBanner(), nullptr);
    ads.BannerActive = true;
    ads.RequestBannerAd();
    const auto old = ads.currentBanner();
    // With the master switch off the request must stop before it destroys the current banner,
    // otherwise the player would lose it with no replacement. The single load counted below is the
    // one from the middle request.
    ads.AdmobActive = false;
    ads.RequestBannerAd();
    EXPECT_EQ(ads.currentBanner(), old);
    EXPECT_FALSE(old->destroyed());
    EXPECT_EQ(backend->loadCount(AdFormat::Banner), 1);
}

TEST_F(GoogleMobileAdsScriptTest, TwoInterstitialShowsInARowShowThenReload) {
    Controller& ads = start();
    ads.ShowInterstitialAd(); // before any interstitial exists: a load, nothing shown
    EXPECT_EQ(backend->loadCount(AdFormat::Interstitial), 1);
    finish(AdFormat::Interstitial);
    // Kept here because the second show replaces the controller's current ad, and the checks below
    // still need the first one.
    const auto loaded = ads.currentInterstitial();

    ads.ShowInterstitialAd();
    // The ad has already been shown, so this call destroys it and loads another instead of showing
    // it twice. That makes 2 loads in all, but still one show.
    ads.ShowInterstitialAd();
    EXPECT_EQ(backend->shown(), std::vector<std::shared_ptr<eng::ads::Ad>>{loaded});
    EXPECT_EQ(backend->loadCount(AdFormat::Interstitial), 2);
    EXPECT_TRUE(loaded->destroyed());
    EXPECT_NE(ads.currentInterstitial(), loaded);
}

TEST_F(GoogleMobileAdsScriptTest, RemovingAdsStoresItAndLeavesOnlyRewardedAds) {
    Controller& ads = startLoaded();
    ads.RequestBannerAd();
    const auto banner = ads.currentBanner();
    ads.RemoveAds();
    EXPECT_EQ(engine.settings().getInt("RemoveAds"), 1);
    EXPECT_TRUE(banner->destroyed());
    EXPECT_EQ(ads.currentBanner(), banner); // the reference stays

    // A new launch with the stored removal.
    AdsFixture next;
    // The new fixture has its own settings, so the removal is stored again by hand to stand for
    // what the earlier launch saved.
    next.engine.settings().setInt("RemoveAds", 1);
    next.manager->AdmobRewardActive = true;
    Controller& relaunched = next.startLoaded();
    // The manager still has these kinds switched on, so the stored removal must win over the
    // remote values. The rewarded kind keeps its switch.
    EXPECT_FALSE(relaunched.BannerActive || relaunched.InterstitialActive ||
                 relaunched.RewardedInterstitialActive || relaunched.AppOpenActive);
    EXPECT_FALSE(relaunched.AppOpenShowStartGame); // keeps its own value, not the manager's
    EXPECT_TRUE(relaunched.RewardedActive);
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::AppOpen, AdFormat::Rewarded,
                            AdFormat::RewardedInterstitial}) {
        EXPECT_EQ(next.backend->loadCount(format), 1); // loading is ungated
        // The loads are completed so that the refused shows below are due to the switches, not to
        // missing ads.
        next.finish(format);
    }
    relaunched.RequestBannerAd();
    relaunched.ShowInterstitialAd();
    relaunched.ShowRewardedInterstitialAd();
    relaunched.ShowAppOpenStartGame();
    relaunched.ShowRewardedAd();
    EXPECT_EQ(next.backend->loadCount(AdFormat::Banner), 0);
    // Of the five calls above, just the rewarded show gets through.
    EXPECT_EQ(next.backend->shown().size(), 1u);
    EXPECT_EQ(next.backend->shownCount(AdFormat::Rewarded), 1);
}

TEST_F(GoogleMobileAdsScriptTest, RewardedHooksFireFromTheSdkEventsAndTheRewardIsNotPassedOn) {
    Controller& ads = startLoaded();
    std::vector<std::string> fired;
    // Builds a callback that notes its name in the shared list, so a single comparison at the end
    // checks both which hooks fired and in what order.
    auto record = [&](const char* name) { return [&fired, name] { fired.push_back(name); }; };
    ads.RewardedAdOnAdLoadedEvent.bind(record("loaded"));
    ads.RewardedAdOnAdOpeningEvent.bind(record("opening"));
    ads.RewardedAdOnUserEarnedRewardEvent.bind(record("reward"));
    ads.RewardedAdOnAdClosedEvent.bind(record("closed"));
    ads.RewardedAdOnAdFailedToShowEvent.bind(record("failed to show"));
    const auto rewarded = ads.currentRewarded();
    rewarded->finishLoad({});
    ads.ShowRewardedAd();
    rewarded->raise(AdEvent::Opened);
    // The event carries 10 coins, but the bound callback takes no arguments, so a listener learns
    // that a reward was earned and not how much.
    rewarded->raise(AdEvent::EarnedReward, {{}, {}, {"coins", 10.0}});
    rewarded->raise(AdEvent::Closed);
    ads.ShowRewardedAd(); // the same object again; the SDK answers through the hooks
    rewarded->raise(AdEvent::FailedToShow, {"already shown", {}, {}});
    EXPECT_EQ(fired, (std::vector<std::string>{"loaded", "opening", "reward", "closed",
                                               "failed to show"}));
    EXPECT_EQ(backend->shown(), (std::vector<std::shared_ptr<eng::ads::Ad>>{rewarded, rewarded}));
}

TEST_F(GoogleMobileAdsScriptTest, RewardedInterstitialWhileALoadIsInFlightStartsASecond) {
    // Plain start() leaves initialization incomplete, so no load is queued and the counts below
    // come from the show calls alone.
    Controller& ads = start();
    ads.RewardedInterstitialActive = true;
    ads.ShowRewardedInterstitialAd(); // none yet: a load
    ads.ShowRewardedInterstitialAd(); // still none: a second load
    const auto loads = backend->loads(AdFormat::RewardedInterstitial);
    ASSERT_EQ(loads.size(), 2u);
    // Ended in reverse order on purpose: the current ad is set when a load completes, so the older
    // request wins here by finishing last.
    loads[1].ad->finishLoad({});
    loads[0].ad->finishLoad({});
    EXPECT_EQ(ads.currentRewardedInterstitial(), loads[0].ad); // the last to complete

    ads.ShowRewardedInterstitialAd();
    EXPECT_EQ(backend->shownCount(AdFormat::RewardedInterstitial), 1);
    // No frame is needed for this, unlike the app-open ad, which stays current until the next
    // frame.
    loads[0].ad->raise(AdEvent::Closed); // dismissed: cleared at once
    EXPECT_EQ(ads.currentRewardedInterstitial(), nullptr);
    ads.ShowRewardedInterstitialAd();
    EXPECT_EQ(backend->loadCount(AdFormat::RewardedInterstitial), 3);
    backend->lastLoaded(AdFormat::RewardedInterstitial)->finishLoad("no fill");
    EXPECT_EQ(ads.currentRewardedInterstitial(), nullptr); // a failed load leaves none
}

TEST_F(GoogleMobileAdsScriptTest, LaunchCountRuleForTheStartOfGameAppOpenAd) {
    struct Case {
        int session;
        int shown;
    };
    // The fixture sets the limit to 5 and the count must be above it: 5 shows nothing, 6 and 7
    // show the ad.
    for (const Case& c : {Case{5, 0}, Case{6, 1}, Case{7, 1}}) {
        AdsFixture fresh;
        fresh.engine.settings().setInt("Session", c.session);
        Controller& ads = fresh.startLoaded();
        fresh.finish(AdFormat::AppOpen);
        // Cleared so that the check below sees just what the start call logs. The line with count
        // and limit appears when the ad is shown and is absent when it is not.
        fresh.log.clear();
        ads.ShowAppOpenStartGame();
        EXPECT_EQ(fresh.backend->shownCount(AdFormat::AppOpen), c.shown) << c.session;
        EXPECT_EQ(fresh.log.contains(std::to_string(c.session) + "  5"), c.shown == 1);
    }
}

TEST_F(GoogleMobileAdsScriptTest, EachAppOpenMomentNeedsItsOwnSwitchTheKindsAndTheMaster) {
    enum Moment { MenuStart, Resume };
    struct Case {
        Moment moment;
        bool Controller::*off; // null: every switch on
        int shown;
    };
    // For both moments, the row with all switches on and the row with the other moment's switch
    // off must show the ad. The remaining rows turn off one switch that the moment depends on and
    // must show nothing.
    const Case cases[] = {
        {MenuStart, nullptr, 1},
        {MenuStart, &Controller::AppOpenShowStartGame, 0},
        {MenuStart, &Controller::AppOpenActive, 0},
        {MenuStart, &Controller::AdmobActive, 0},
        {MenuStart, &Controller::AppOpenShowPauseGame, 1}, // the other moment's switch
        {Resume, nullptr, 1},
        {Resume, &Controller::AppOpenShowPauseGame, 0},
        {Resume, &Controller::AppOpenActive, 0},
        {Resume, &Controller::AdmobActive, 0},
        {Resume, &Controller::AppOpenShowStartGame, 1},
    };
    for (const Case& c : cases) {
        AdsFixture fresh;
        // 6 passes the launch count rule, so that rule cannot be what stops a menu start row.
        fresh.engine.settings().setInt("Session", 6);
        Controller& ads = fresh.startLoaded();
        fresh.finish(AdFormat::AppOpen);
        if (c.off != nullptr) {
            ads.*c.off = false;
        }
        if (c.moment == MenuStart) {
            ads.ShowAppOpenStartGame();
        } else {
            ads.onApplicationPause(false);
        }
        // The pointer difference gives the row's index in the table, so a failure names the case.
        EXPECT_EQ(fresh.backend->shownCount(AdFormat::AppOpen), c.shown)
            << (c.moment == MenuStart ? "menu start" : "resume") << ", case " << &c - cases;
    }
}

TEST_F(GoogleMobileAdsScriptTest, AppOpenAdShowsOnceAndIsDiscardedOnTheFrameAfterItsDismissal) {
    Controller& ads = startLoaded();
    ads.onApplicationPause(false); // resume before the load ends: nothing to show
    EXPECT_EQ(backend->shownCount(AdFormat::AppOpen), 0);
    finish(AdFormat::AppOpen);
    const auto appOpen = ads.currentAppOpen();
    ads.onApplicationPause(true); // going to the background does nothing
    EXPECT_EQ(backend->shownCount(AdFormat::AppOpen), 0);
    ads.onApplicationPause(false);
    appOpen->raise(AdEvent::Opened);
    EXPECT_TRUE(ads.showingAppOpenAd()); // at once, in the handler
    ads.onApplicationPause(false); // resumed while on screen: no second show
    EXPECT_EQ(backend->shownCount(AdFormat::AppOpen), 1);

    // The log is cleared after the ad opened, yet "presented" is still expected below: the
    // handlers queue their log lines, and none is written before the next frame.
    log.clear();
    appOpen->raise(AdEvent::Impression);
    appOpen->raise(AdEvent::Paid, {{}, {"EUR", 1250}, {}});
    appOpen->raise(AdEvent::Closed);
    EXPECT_FALSE(ads.showingAppOpenAd());
    EXPECT_EQ(ads.currentAppOpen(), appOpen); // still current until the next frame
    EXPECT_TRUE(log.lines().empty());
    // This frame writes the queued lines in the order of their events and then leaves the
    // dismissed ad destroyed and no longer current.
    frame();
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "AppOpenAd presented.", "AppOpenAd recorded an impression.",
                               "AppOpenAd received a paid event. (currency: EUR, value: 1250",
                               "AppOpenAd dismissed."}));
    EXPECT_EQ(ads.currentAppOpen(), nullptr);
    EXPECT_TRUE(appOpen->destroyed());

    // Neither moment loads a replacement, so both counts stay at 1 from here on.
    ads.onApplicationPause(false);
    ads.ShowAppOpenStartGame();
    EXPECT_EQ(backend->shownCount(AdFormat::AppOpen), 1); // the run's only app-open ad is gone
    EXPECT_EQ(backend->loadCount(AdFormat::AppOpen), 1);
}

TEST_F(GoogleMobileAdsScriptTest, AFailedAppOpenLoadLeavesNoneForTheRun) {
    Controller& ads = startLoaded();
    finish(AdFormat::AppOpen, "no fill");
    ads.ShowAppOpenStartGame();
    ads.onApplicationPause(false);
    // Extra frames give a delayed retry the chance to show up in the load count.
    frames(3);
    EXPECT_EQ(ads.currentAppOpen(), nullptr);
    EXPECT_EQ(backend->shownCount(AdFormat::AppOpen), 0);
    EXPECT_EQ(backend->loadCount(AdFormat::AppOpen), 1); // no retry
}

TEST_F(GoogleMobileAdsScriptTest, ASecondControllerDestroysItselfAndNeverInitialises) {
    start();
    auto& second = addObjectWith<GoogleMobileAdsScript>("GoogleMobileAds");
    // The reference must be taken before the frames run. Once the second controller has destroyed
    // itself, the plain C++ reference is no longer valid, while this one turns empty and can be
    // tested.
    eng::Ref<GoogleMobileAdsScript> secondRef = second;
    frames(2);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(backend->initializeCount(), 1);
    EXPECT_EQ(GoogleMobileAdsScript::_googleMobileAdsScript.get(), controller);
}

TEST_F(GoogleMobileAdsScriptTest, InspectorAndPlayGame) {
    Controller& ads = start();
    ads.OpenAdInspector();
    EXPECT_EQ(backend->inspectorCount(), 1);
    // Time is stopped first so that the return to 1 can be seen as the work of PlayGame.
    engine.time().setTimeScale(0.f);
    ads.PlayGame();
    EXPECT_EQ(engine.time().timeScale(), 1.f);
}

} // namespace
} // namespace game::test
