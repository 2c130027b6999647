/*
 * Drives promo buttons through simulated game time and checks when they ask for a picture, what
 * they then show and which link they open. The scripted loopback server supplies pictures of one
 * flat shade each, so a test reads the shade on a button to learn which reply reached it. A test
 * adds the manager, runs a frame, sets the switches and addresses, adds buttons and then advances
 * time past their start delays. Waiting for the server costs no game time, since frames of length
 * zero run meanwhile, so the expected moments can be exact to a few frames.
 */
#include "remote/PromoFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace game::test {
namespace {

using Slot = PromoAdsController::SelectPromo;
using Fault = eng::test::ScriptedReplies::Fault;

// Promo buttons whose links are collected instead of opened.
class PromoRun : public PromoFixture {
  public:
    // The lambda captures `this`, so a PromoRun must stay where it was built. The tests therefore
    // construct it in place and never copy it.
    PromoRun() {
        engine.application().urlOpener = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
    }

    // The manager with its settings download answered by a 404 (nothing stored, so nothing
    // more happens) and the local slot One pointing at /one.png.
    MainRemoteManager& managerWithSlotOne() {
        auto& manager = addManager();
        frame();
        manager.AdsOneAvctive = true;
        manager.AdsOneImage = replies.url("/one.png");
        manager.AdsOneURL = "https://promo.example/one";
        return manager;
    }

    // Runs until `path` has been asked `count` times (at most `limit` seconds of game time);
    // returns the game time then.
    double runUntilHits(const std::string& path, int count, float limit) {
        // Steps one 0.02 s frame at a time, so the returned time is close to the moment of the
        // request. Running out of time is not reported: the result then just lies at the limit,
        // and the caller has to check the hits itself.
        const double end = engine.time().time() + limit;
        while (replies.hits(path) < count && engine.time().time() < end) {
            runGame(0.02f);
        }
        return engine.time().time();
    }

    // Kept in the order of the calls. A refused link adds nothing, so the size alone shows a
    // refusal.
    std::vector<std::string> opened;
};

class PromoAdsControllerTest : public ::testing::Test, protected PromoRun {};

// The shade is ten times the delay (20, 25, 30, 35 and 10), which makes the five pictures distinct
// and lets the same table column check both the timing and the picture.
TEST_F(PromoAdsControllerTest, EachSlotSendsItsFirstRequestAfterItsOwnDelay) {
    auto& manager = addManager();
    frame();
    const struct {
        Slot slot;
        // Pointers to members let a row name the switch and the address of its slot, so one loop
        // can configure all five.
        bool MainRemoteManager::*active;
        std::string MainRemoteManager::*image;
        float delay;
    } cases[] = {
        {PromoAdsController::One, &MainRemoteManager::AdsOneAvctive,
         &MainRemoteManager::AdsOneImage, 2.f},
        {PromoAdsController::Two, &MainRemoteManager::AdsTwoAvctive,
         &MainRemoteManager::AdsTwoImage, 2.5f},
        {PromoAdsController::Three, &MainRemoteManager::AdsThreeAvctive,
         &MainRemoteManager::AdsThreeImage, 3.f},
        {PromoAdsController::Four, &MainRemoteManager::AdsFourAvctive,
         &MainRemoteManager::AdsFourImage, 3.5f},
        {PromoAdsController::BannerPromo, &MainRemoteManager::AdsBannerAvctive,
         &MainRemoteManager::AdsBannerImage, 1.f},
    };
    std::vector<PromoAdsController*> buttons;
    for (const auto& row : cases) {
        const std::string path = "/slot" + std::to_string(static_cast<int>(row.slot)) + ".png";
        replies.set(path, {200, png(static_cast<std::uint8_t>(row.delay * 10))});
        manager.*row.active = true;
        manager.*row.image = replies.url(path);
        // Added hidden, so a button that is visible at the end was made visible by its picture.
        buttons.push_back(&addButton(row.slot, false));
    }
    // The delays count from here, after the buttons exist but before the first frame that runs
    // them.
    const double start = engine.time().time();
    // -1 marks a slot that has not asked yet. If it never asks, the value stays and fails the
    // comparison with the delay.
    std::vector<double> askedAt(std::size(cases), -1.0);
    while (engine.time().time() - start < 4.f) {
        runGame(0.02f);
        for (std::size_t index = 0; index < std::size(cases); ++index) {
            const std::string path =
                "/slot" + std::to_string(static_cast<int>(cases[index].slot)) + ".png";
            // Keeps the first sighting; later frames still see the hit and would otherwise move
            // the time on.
            if (askedAt[index] < 0.0 && replies.hits(path) > 0) {
                askedAt[index] = engine.time().time() - start;
            }
        }
    }
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        // The tolerance covers two frames of 0.02 s, as hits are looked at once per frame.
        EXPECT_NEAR(askedAt[index], cases[index].delay, 0.05)
            << "slot " << static_cast<int>(cases[index].slot);
    }
    runGame(0.1f);
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        EXPECT_TRUE(shown(*buttons[index])) << "slot " << static_cast<int>(cases[index].slot);
        EXPECT_EQ(shadeShown(*buttons[index]), static_cast<int>(cases[index].delay * 10))
            << "each slot shows its own picture";
    }
}

TEST_F(PromoAdsControllerTest,
       TheRandomSourceShowsFourDistinctPicksHidesTheBannerAndSavesThePicks) {
    replies.set("/randompromo.json", {200, randomDocument(6)});
    auto& manager = addManager();
    frame();
    manager.DONTCHANCE = true;
    manager.RandomPromoActive = true;
    manager.AdsBannerAvctive = true; // the random source hides the banner all the same
    manager.SaveGameRemoteSettigs();
    // The download starts 0.5 s after the call and the draw follows a second later, at about 1.5
    // s. The buttons are added after that, so their requests use the drawn picks.
    runGame(1.6f); // downloaded and drawn
    ASSERT_EQ(manager.finishedNumbers.size(), 4u);
    const Slot slots[] = {PromoAdsController::One, PromoAdsController::Two,
                          PromoAdsController::Three, PromoAdsController::Four};
    std::vector<PromoAdsController*> buttons;
    for (const Slot slot : slots) {
        buttons.push_back(&addButton(slot, false));
    }
    auto& banner = addButton(PromoAdsController::BannerPromo);
    // Longer than the 3.5 s delay of slot Four, the last to ask.
    runGame(3.7f);
    const int picks[] = {manager.promoOne, manager.promoTwo, manager.promoThree, manager.promoFour};
    for (std::size_t slot = 0; slot < 4; ++slot) {
        // One hit per picture also proves the picks distinct: a repeated pick would be asked for
        // twice.
        EXPECT_EQ(replies.hits(picturePath(picks[slot])), 1) << "slot " << slot;
        EXPECT_TRUE(shown(*buttons[slot])) << "slot " << slot;
        EXPECT_EQ(shadeShown(*buttons[slot]), 10 + picks[slot])
            << "slot " << slot << " shows its pick";
        buttons[slot]->OpenURL();
    }
    EXPECT_EQ(opened, (std::vector<std::string>{link(picks[0]), link(picks[1]), link(picks[2]),
                                                link(picks[3])}));
    EXPECT_FALSE(shown(banner));
    const eng::StoredSettings& stored = engine.settings();
    EXPECT_EQ(stored.getInt("RandomPromoSaved"), 1);
    EXPECT_EQ(stored.getString("SavedPromoOneImage"), replies.url(picturePath(picks[0])));
    EXPECT_EQ(stored.getString("SavedPromoFourURL"), link(picks[3]));
}

// Between the arrival of the list and the draw, the picks still have their starting value 0. The
// list arrives at 1.7 s, the buttons ask at 2 s and 2.5 s, and the draw comes at 2.7 s, so both
// requests fall into the gap. The check at about 2.6 s sees two hits on entry 0 and its shade, 10.
TEST_F(PromoAdsControllerTest, ButtonsAskingInTheSecondBeforeTheDrawShareTheStartingPicks) {
    replies.set("/randompromo.json", {200, randomDocument(6)});
    auto& manager = addManager();
    frame();
    auto& one = addButton(PromoAdsController::One, false); // asks at 2 s
    auto& two = addButton(PromoAdsController::Two, false); // asks at 2.5 s
    runGame(1.2f);
    manager.DONTCHANCE = true;
    manager.RandomPromoActive = true;
    manager.SaveGameRemoteSettigs(); // applied at 1.7 s, drawn at 2.7 s
    runGame(1.4f);
    EXPECT_EQ(replies.hits(picturePath(0)), 2) << "both buttons show entry 0, the starting pick";
    EXPECT_EQ(shadeShown(one), 10);
    EXPECT_EQ(shadeShown(two), 10);
    // Slot Four has no button here, yet its pick is stored too: a save covers all four picks.
    EXPECT_EQ(engine.settings().getString("SavedPromoFourImage"), replies.url(picturePath(0)));
    runGame(0.2f);
    EXPECT_EQ(manager.finishedNumbers.size(), 4u) << "the draw came after";
}

TEST_F(PromoAdsControllerTest, APickThatNamesNoEntryAbandonsTheRequestWithoutSaving) {
    auto& manager = addManager();
    frame();
    manager.RandomPromoActive = true;
    manager.Randomimage = {"a", "b", "c", "d"}; // refilled with four entries, not yet drawn
    manager.Randomurl = {"https://a", "https://b", "https://c", "https://d"};
    // Four entries allow picks 0 to 3, so 5 points past the end of both lists.
    manager.promoOne = 5; // drawn from an earlier, longer list
    auto& button = addButton(PromoAdsController::One);
    runGame(2.1f);
    EXPECT_TRUE(shown(button)) << "the button keeps its state";
    EXPECT_FALSE(button.isRoutineRunning("DownloadImage"));
    EXPECT_FALSE(engine.settings().hasKey("RandomPromoSaved")) << "nothing is saved";
}

// In these rows the total of requests is the first one plus the retries. The row that never gets a
// picture stops at 11, which is 1 + 10.
TEST_F(PromoAdsControllerTest, AFailedPictureHidesTheButtonAndIsAskedForAgainFourSecondsLater) {
    const std::string notAPicture = "<html>not a picture</html>";
    struct Case {
        const char* name;
        std::vector<eng::test::ScriptedReplies::Reply> replies;
        int requests; // all the requests ever made
        bool shownAtEnd;
        int retries; // TryAgainCount
    };
    const Case cases[] = {
        {"404 three times, then a picture",
         {{404, ""}, {404, ""}, {404, ""}, {200, png(7)}},
         4,
         true,
         3},
        {"a reply that does not decode, then a picture",
         {{200, notAPicture}, {200, png(7)}},
         2,
         true,
         1},
        {"never a picture", {{404, ""}}, 11, false, 10},
    };
    for (const Case& row : cases) {
        // A fresh run per row gives new hit counts, a new clock and a new button, so no retry
        // count carries over.
        PromoRun run;
        run.managerWithSlotOne();
        run.replies.setSequence("/one.png", row.replies);
        auto& button = run.addButton(PromoAdsController::One);
        std::vector<double> askedAt;
        for (int request = 1; request <= row.requests; ++request) {
            // The limit of 10 s leaves room for the 2 s start delay as well as the 4 s between
            // retries.
            askedAt.push_back(run.runUntilHits("/one.png", request, 10.f));
            // Lets the button handle the reply before its state is checked, while staying well
            // inside the 4 s before the next request.
            run.runGame(0.1f);
            if (request < row.requests) {
                EXPECT_FALSE(shown(button)) << row.name << ": hidden after failure " << request;
            }
        }
        // Catches a runUntilHits that ran out of time, before the recorded times are compared.
        ASSERT_EQ(run.replies.hits("/one.png"), row.requests) << row.name;
        for (std::size_t retry = 1; retry < askedAt.size(); ++retry) {
            EXPECT_NEAR(askedAt[retry] - askedAt[retry - 1], 4.0, 0.1) << row.name;
        }
        // Room for fifteen more retries at 4 s each, so a button that had not given up or finished
        // would show extra hits.
        run.runGame(60.f);
        EXPECT_EQ(run.replies.hits("/one.png"), row.requests) << row.name << ": no more requests";
        EXPECT_EQ(shown(button), row.shownAtEnd) << row.name;
        EXPECT_EQ(run.shadeShown(button), row.shownAtEnd ? 7 : -1) << row.name;
        EXPECT_EQ(button.TryAgainCount, row.retries) << row.name;
    }
}

TEST_F(PromoAdsControllerTest, TheLocalSlotDecidesAndTheLinkOpensOnlyAsAWebAddress) {
    auto& manager = managerWithSlotOne();
    replies.set("/one.png", {200, png(3)});
    auto& on = addButton(PromoAdsController::One, false);
    auto& off = addButton(PromoAdsController::Two);
    // Past both start delays, 2 s for slot One and 2.5 s for slot Two.
    runGame(2.6f);
    EXPECT_TRUE(shown(on));
    EXPECT_FALSE(shown(off)) << "slot Two is off";
    on.OpenURL();
    EXPECT_EQ(opened, std::vector<std::string>{"https://promo.example/one"});

    manager.AdsOneURL = "javascript:alert(1)";
    // The button takes the changed link with a new request. Had it kept the old link, the next
    // OpenURL would add a second entry to `opened`, so the size of 1 shows that the new link was
    // refused.
    on.StartCallRequest();
    runGame(0.1f);
    on.OpenURL();
    EXPECT_EQ(opened.size(), 1u) << "a link that is no web address is refused";
}

TEST_F(PromoAdsControllerTest, ALaterRequestReplacesOneInFlightSoThePictureMatchesTheLink) {
    auto& manager = managerWithSlotOne();
    // The fixture's limit of 300 ms would end the request before a reply that takes 0.5 s.
    engine.web().limits().totalTimeoutMs = 5000;
    replies.set("/one.png", {200, png(1), Fault::Slow}); // answers after 0.5 s
    replies.set("/newer.png", {200, png(2)});
    auto& button = addButton(PromoAdsController::One, false);
    // Uses frame() because runGame() would wait until the slow reply had arrived. The time bound
    // ends the loop if the request due at 2 s never starts.
    while (engine.web().inFlight() == 0 && engine.time().time() < 3.0) {
        frame(); // not waiting for the reply
    }
    ASSERT_EQ(engine.web().inFlight(), 1) << "the first picture is on its way";
    manager.AdsOneImage = replies.url("/newer.png");
    manager.AdsOneURL = "https://promo.example/newer";
    button.StartCallRequest(); // as the random promo load refreshes a button
    // Also waits in real time until nothing is in flight, which would give an older request that
    // was still running the chance to deliver its picture.
    runGame(1.f);
    EXPECT_TRUE(shown(button));
    EXPECT_EQ(shadeShown(button), 2) << "the older picture arriving later does not replace it";
    button.OpenURL();
    EXPECT_EQ(opened, std::vector<std::string>{"https://promo.example/newer"});
}

TEST_F(PromoAdsControllerTest, ASlotNumberOutsideTheFiveIsLoggedAndAsksForNothing) {
    managerWithSlotOne();
    replies.set("/one.png", {200, png(1)});
    auto& button = addButton(static_cast<PromoAdsController::SelectPromo>(7));
    // Longer than the longest start delay, so a request made on the button's own start would have
    // shown. The direct call afterwards covers the other way in.
    runGame(4.f);
    button.StartCallRequest();
    runGame(0.1f);
    EXPECT_EQ(replies.hits("/one.png"), 0);
    EXPECT_TRUE(shown(button)) << "the scene state stays";
    EXPECT_TRUE(log.contains("Promo button Promo7: slot 7 is not a promo slot"));
}

TEST_F(PromoAdsControllerTest, WithoutAManagerAButtonKeepsItsSceneState) {
    replies.set("/one.png", {200, png(3)});
    auto& button = addButton(PromoAdsController::One);
    runGame(5.f);
    // The fixture clears PAC, so a match means that this button registered itself even though
    // there is no manager.
    EXPECT_EQ(PromoAdsController::PAC.get(), &button);
    EXPECT_TRUE(shown(button));
    EXPECT_EQ(picture(button), nullptr);
    EXPECT_EQ(replies.hits("/one.png"), 0);
}

} // namespace
} // namespace game::test
