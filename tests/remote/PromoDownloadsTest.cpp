/*
 * Checks how the manager obtains, draws, stores and restores promo entries, mostly by looking at
 * its lists and picks instead of at buttons. The random chain waits 0.5 s, downloads a list, and
 * draws four picks a second later; a failed download loads the picks saved by an earlier run.
 * Image and link lists run in parallel, and a pick is an index into both. The local promo chain
 * has its own document, which is applied to the slot fields and then stored, or replaced by the
 * stored slots on failure. Table rows build their own fixture, so settings and server replies do
 * not leak between them.
 */
#include "remote/PromoFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

namespace game::test {
namespace {

using Fault = eng::test::ScriptedReplies::Fault;

class PromoDownloadsTest : public ::testing::Test, protected PromoFixture {
  protected:
    // The manager past its first frame, with the promo chain ready to run on demand.
    MainRemoteManager& startedManager() {
        auto& manager = addManager();
        frame();
        manager.DONTCHANCE = true;
        return manager;
    }
};

// Numbers from 0, so the text of an entry tells its index: names(3, "image") gives image0, image1
// and image2. A count of 0 gives an empty list.
std::vector<std::string> names(int count, const std::string& prefix) {
    std::vector<std::string> entries;
    for (int entry = 0; entry < count; ++entry) {
        entries.push_back(prefix + std::to_string(entry));
    }
    return entries;
}

// Repeats the draw on one manager, so it also shows that pool and picks start afresh on each call.
// Three entries are one too few, four use up the pool, and six leave two indices in it.
TEST_F(PromoDownloadsTest, TheDrawPicksFourDistinctEntriesFromAllOfThemOrKeepsThePicks) {
    auto& manager = startedManager();
    for (const int count : {3, 4, 6}) {
        std::array<std::array<int, 6>, 4> seen{}; // how often each entry was drawn per slot
        for (int draw = 0; draw < 300; ++draw) {
            manager.Randomimage = names(count, "image");
            // 9 is no valid index for any of the counts, so a pick the draw did not set stands
            // out.
            manager.promoOne = manager.promoTwo = manager.promoThree = manager.promoFour = 9;
            manager.RandomList();
            const std::array<int, 4> picks{manager.promoOne, manager.promoTwo, manager.promoThree,
                                           manager.promoFour};
            // Starts with the indices left over after the draw; the picks are added to it below.
            std::set<int> pool(manager.uniqueNumbers.begin(), manager.uniqueNumbers.end());
            if (count < 4) {
                ASSERT_EQ(picks, (std::array<int, 4>{9, 9, 9, 9})) << "too few entries to draw";
                ASSERT_EQ(pool, (std::set<int>{0, 1, 2})) << "the pool still holds every index";
                continue;
            }
            // An exact match in slot order; picks left from the previous draw would make the list
            // longer than four.
            ASSERT_EQ(manager.finishedNumbers, std::vector<int>(picks.begin(), picks.end()));
            for (std::size_t slot = 0; slot < picks.size(); ++slot) {
                ASSERT_TRUE(picks[slot] >= 0 && picks[slot] < count) << count << " entries";
                // The insert fails if an index was picked twice or was drawn without leaving the
                // pool. With six entries, the two left over plus four picks must give six.
                ASSERT_TRUE(pool.insert(picks[slot]).second) << "pick repeated or left in pool";
                ++seen[slot][static_cast<std::size_t>(picks[slot])];
            }
            ASSERT_EQ(pool.size(), static_cast<std::size_t>(count)) << "every draw uses all";
        }
        for (std::size_t slot = 0; count >= 4 && slot < 4; ++slot) {
            for (int entry = 0; entry < count; ++entry) {
                // Half of the even share: 25 of 300 draws for six entries, where 50 are expected,
                // and 37 for four, where 75 are expected. This catches a slot that can't reach
                // some entry, such as the last, while leaving room for chance.
                EXPECT_GT(seen[slot][static_cast<std::size_t>(entry)], 300 / count / 2)
                    << "slot " << slot << " of " << count << " rarely draws entry " << entry;
            }
        }
    }
}

TEST_F(PromoDownloadsTest,
       TheRandomPromoDocumentFillsTheRegionsListsAndTheDrawFollowsASecondLater) {
    struct Case {
        const char* countryPromo; // nullptr: never stored
        const char* listMember;
    };
    const Case cases[] = {{nullptr, "MRMRNDMOTHER"}, {"USA", "MRMRNDMUS"}, {"TR", "MRMRNDMTR"}};
    for (const Case& row : cases) {
        PromoFixture run;
        if (row.countryPromo != nullptr) {
            // Stored before the manager exists, so it is there from the manager's first frame on.
            run.engine.settings().setString("CountryPromo", row.countryPromo);
        }
        std::string document = run.randomDocument(6);
        // The fixture writes the list under the OTHER name, whose 12 characters are swapped for
        // the row's region. A manager that looked under another name would find no list at all.
        document.replace(document.find("MRMRNDMOTHER"), 12, row.listMember);
        run.replies.set("/randompromo.json", {200, document});
        auto& manager = run.addManager();
        run.frame();
        manager.DONTCHANCE = true;
        manager.RandomPromoActive = true;
        // Left in on purpose: appending instead of replacing would give seven entries, not six.
        manager.Randomimage = {"from an earlier download"};
        manager.Randomurl = {"https://promo.example/earlier"};
        manager.SaveGameRemoteSettigs();
        run.runGame(0.45f);
        EXPECT_EQ(run.replies.hits("/randompromo.json"), 0) << "the request waits 0.5 s";
        // At about 0.55 s the list is in but the draw, due at about 1.5 s, is not. The further
        // second below passes that point.
        run.runGame(0.1f);
        EXPECT_TRUE(manager.RandomPromoSettigsLoaded) << row.listMember;
        ASSERT_EQ(manager.Randomimage.size(), 6u) << row.listMember << ": emptied, then filled";
        for (int entry = 0; entry < 6; ++entry) {
            EXPECT_EQ(manager.Randomimage[entry], run.replies.url(picturePath(entry)));
            EXPECT_EQ(manager.Randomurl[entry], link(entry));
        }
        EXPECT_TRUE(manager.finishedNumbers.empty()) << "the draw waits a second";
        run.runGame(1.f);
        EXPECT_EQ(manager.finishedNumbers.size(), 4u) << row.listMember;
    }
}

// Stored picks of an earlier run.
void storePicks(eng::StoredSettings& settings) {
    const char* slots[] = {"One", "Two", "Three", "Four"};
    for (const char* slot : slots) {
        settings.setString(std::string("SavedPromo") + slot + "Image",
                           std::string("saved-") + slot);
        settings.setString(std::string("SavedPromo") + slot + "URL",
                           std::string("https://promo.example/saved-") + slot);
    }
    // Marks the picks as saved; without this flag a load finds nothing to restore.
    settings.setInt("RandomPromoSaved", 1);
}

// Separates three outcomes. A 404 or a dropped connection clears the loaded flag and appends the
// four saved picks. A reply that arrives but is not JSON changes nothing, so the flag set below
// stays true. An empty address clears the flag without loading.
TEST_F(PromoDownloadsTest, OnlyAFailedRandomDownloadFallsBackToTheSavedPicks) {
    struct Case {
        const char* name;
        eng::test::ScriptedReplies::Reply reply;
        bool clearAddress;
        bool loadedAfter;
        std::size_t entries; // saved picks appended when the load runs
    };
    const Case cases[] = {
        {"404", {404, "{}"}, false, false, 4},
        {"dropped", {200, "{}", Fault::Dropped}, false, false, 4},
        {"not JSON: not applied, no load", {200, "<html>busy</html>"}, false, true, 0},
        {"no address: no load", {200, "{}"}, true, false, 0},
    };
    for (const Case& row : cases) {
        PromoFixture run;
        storePicks(run.engine.settings());
        run.replies.set("/randompromo.json", row.reply);
        auto& manager = run.addManager();
        run.frame();
        manager.DONTCHANCE = true;
        manager.RandomPromoActive = true;
        manager.RandomPromoSettigsLoaded = true; // from an earlier download
        if (row.clearAddress) {
            manager.RandomPromojsonUrl.clear();
        }
        manager.SaveGameRemoteSettigs();
        // Covers the 0.5 s wait and the reply, and ends well before a draw could follow.
        run.runGame(0.6f);
        EXPECT_EQ(manager.RandomPromoSettigsLoaded, row.loadedAfter) << row.name;
        EXPECT_EQ(manager.Randomimage.size(), row.entries) << row.name;
        if (row.entries == 4) {
            EXPECT_EQ(manager.Randomimage[3], "saved-Four") << row.name;
            EXPECT_EQ(manager.Randomurl[0], "https://promo.example/saved-One") << row.name;
        }
    }
}

// With fewer or more than four entries held, the saved four are appended and the picks become 0 to
// 3. Two earlier entries thus give a list of six, in which picks 2 and 3 name saved-One and
// saved-Two. With exactly four, neither list nor picks change.
TEST_F(PromoDownloadsTest, TheRandomLoadAppendsTheSavedPicksBehindEntriesAlreadyHeld) {
    struct Case {
        int earlier; // entries from an earlier download in this run
        bool saved; // RandomPromoSaved at start
        std::vector<std::string> picked; // what the picks 0 ... 3 name afterwards
        std::size_t entries;
    };
    const Case cases[] = {
        {0, true, {"saved-One", "saved-Two", "saved-Three", "saved-Four"}, 4},
        {2, true, {"earlier0", "earlier1", "saved-One", "saved-Two"}, 6},
        {4, true, {"earlier3", "earlier2", "earlier1", "earlier0"}, 4}, // exactly four: all kept
        {6, true, {"earlier0", "earlier1", "earlier2", "earlier3"}, 10},
        {0, false, {}, 0}, // nothing saved: nothing to load
    };
    for (const Case& row : cases) {
        PromoFixture run;
        if (row.saved) {
            storePicks(run.engine.settings());
        }
        auto& manager = run.addManager();
        run.frame();
        manager.Randomimage = names(row.earlier, "earlier");
        manager.Randomurl = names(row.earlier, "https://promo.example/earlier");
        // Descending, so a reset to 0 to 3 can be told from picks left alone: with four earlier
        // entries slot One must still name earlier3.
        manager.promoOne = 3;
        manager.promoTwo = 2;
        manager.promoThree = 1;
        manager.promoFour = 0;
        manager.LoadRandomPromo();
        const std::string why = std::to_string(row.earlier) + " earlier entries";
        ASSERT_EQ(manager.Randomimage.size(), row.entries) << why;
        ASSERT_EQ(manager.Randomurl.size(), row.entries) << why;
        // The lists are empty in this row, so indexing them with a pick would read out of bounds.
        if (row.picked.empty()) {
            continue;
        }
        const int picks[] = {manager.promoOne, manager.promoTwo, manager.promoThree,
                             manager.promoFour};
        for (std::size_t slot = 0; slot < 4; ++slot) {
            EXPECT_EQ(manager.Randomimage[static_cast<std::size_t>(picks[slot])], row.picked[slot])
                << why << ", slot " << slot;
        }
    }
}

// PAC holds one button, the last to start, so a load can reach that one alone. The test looks at
// the routines straight after the call, without a frame in between.
TEST_F(PromoDownloadsTest,
       TheRandomLoadRefreshesOnlyTheLastStartedButtonAndOnlyWithCheckGameObjects) {
    for (const bool check : {false, true}) {
        PromoFixture run;
        // Without saved picks the load would have nothing to do, and neither case would refresh a
        // button.
        storePicks(run.engine.settings());
        auto& manager = run.addManager();
        run.frame();
        auto& first = run.addButton(PromoAdsController::One);
        auto& last = run.addButton(PromoAdsController::Two);
        run.frame();
        EXPECT_EQ(PromoAdsController::PAC.get(), &last);
        // The buttons' own first requests, at 2 s and 2.5 s, are over by now, so a DownloadImage
        // routine seen below must come from the load.
        run.runGame(3.f); // both requested with their slots off and hid
        manager.RandomPromoActive = true;
        if (check) {
            manager.CheckGameObjects = &run.object("PromoButtons");
        }
        manager.LoadRandomPromo();
        EXPECT_FALSE(shown(first));
        EXPECT_EQ(last.isRoutineRunning("DownloadImage"), check)
            << "CheckGameObjects " << (check ? "set" : "unset");
        EXPECT_FALSE(first.isRoutineRunning("DownloadImage"));
    }
}

// Six entries allow picks 0 to 5, so 6 and -1 lie just outside at either end. A single bad pick
// stops the whole save: in the second row slot One is valid, yet its image isn't written either.
TEST_F(PromoDownloadsTest, SavingThePicksWritesTheirEntriesAndRefusesAPickThatNamesNone) {
    struct Case {
        std::array<int, 4> picks;
        bool saved;
    };
    const Case cases[] = {{{2, 0, 5, 3}, true}, {{2, 0, 6, 3}, false}, {{-1, 0, 1, 2}, false}};
    for (const Case& row : cases) {
        PromoFixture run;
        auto& manager = run.addManager();
        run.frame();
        manager.Randomimage = names(6, "image");
        manager.Randomurl = names(6, "link");
        manager.promoOne = row.picks[0];
        manager.promoTwo = row.picks[1];
        manager.promoThree = row.picks[2];
        manager.promoFour = row.picks[3];
        manager.SaveRandomPromo();
        const eng::StoredSettings& stored = run.engine.settings();
        // In the refused rows the flag was never written, and the absent number reads as 0.
        EXPECT_EQ(stored.getInt("RandomPromoSaved"), row.saved ? 1 : 0);
        if (row.saved) {
            // Picks 2, 0, 5 and 3 differ from the slot order, so saving entries by slot number
            // instead of by pick would fail here.
            EXPECT_EQ(stored.getString("SavedPromoOneImage"), "image2");
            EXPECT_EQ(stored.getString("SavedPromoTwoURL"), "link0");
            EXPECT_EQ(stored.getString("SavedPromoThreeImage"), "image5");
            EXPECT_EQ(stored.getString("SavedPromoFourURL"), "link3");
        } else {
            EXPECT_FALSE(stored.hasKey("SavedPromoOneImage")) << "nothing saved";
        }
    }
}

// No country is stored in the test, so the OTHER region applies; the TR values differ to expose a
// wrong choice. Slots Two to Four are left out.
std::string localPromoDocument() {
    return R"({"MRMTR": {"AdsOneAvctive": false, "AdsOneImage": "tr-one"},
               "MRMOTHER": {"AdsOneAvctive": true, "AdsOneImage": "other-one",
                            "AdsOneURL": "other-one-link", "AdsBannerAvctive": true,
                            "AdsBannerURL": "other-banner-link"}})";
}

// Rows differ in the reply and in DONTCHANCE. Slot One has three possible images, "other-one" from
// the document, "stored-one" from the settings and "scene-one" from the manager's own field, so
// its value tells which source won. With DONTCHANCE false the document is still applied, but
// nothing is written.
TEST_F(PromoDownloadsTest, TheLocalPromoIsAppliedAndStoredInOrderOrFallsBackToTheStoredSlots) {
    struct Case {
        const char* name;
        eng::test::ScriptedReplies::Reply reply;
        bool dontChance;
        bool loaded; // LocalPromoSettigsLoaded afterwards (true before the download)
        bool slotOne; // AdsOneAvctive afterwards
        const char* oneImage;
        bool stores;
    };
    const Case cases[] = {
        {"applied and stored", {200, localPromoDocument()}, true, true, true, "other-one", true},
        {"applied, DONTCHANCE false",
         {200, localPromoDocument()},
         false,
         true,
         true,
         "other-one",
         false},
        {"404: stored slots", {404, "{}"}, true, false, true, "stored-one", false},
        {"not JSON: nothing", {200, "<html>"}, true, true, false, "scene-one", false},
    };
    for (const Case& row : cases) {
        PromoFixture run;
        // Written before the hook on the settings is set, so these two do not count among the
        // recorded writes.
        run.engine.settings().setInt("AdsOneAvctive", 1);
        run.engine.settings().setString("AdsOneImage", "stored-one");
        run.replies.set("/localpromo.json", row.reply);
        auto& manager = run.addManager();
        run.frame();
        manager.AdsOneImage = "scene-one";
        manager.AdsTwoAvctive = true; // absent from the store: reads as off
        manager.AdsTwoURL = "scene-two-link"; // absent from the store: kept
        manager.LoadGameRemoteSettings(); // the promo chain starts the local promo download
        // Set after the load call, so that the row's value is in place when the chain goes on,
        // whatever the call did to the field.
        manager.DONTCHANCE = row.dontChance;
        manager.LocalPromoSettigsLoaded = true; // so that a change shows
        std::vector<std::string> writes;
        run.engine.settings().onSet = [&](std::string_view key) { writes.emplace_back(key); };
        run.runGame(0.6f);
        EXPECT_EQ(manager.LocalPromoSettigsLoaded, row.loaded) << row.name;
        EXPECT_EQ(manager.AdsOneAvctive, row.slotOne) << row.name;
        EXPECT_EQ(manager.AdsOneImage, row.oneImage) << row.name;
        // Writes are judged after another second, so a late store would also be noticed in the
        // rows that expect none.
        run.runGame(1.f);
        if (row.stores) {
            // Five switches, then image and link for each of the five slots, then the flag: 16
            // writes. LocalPromoSaved comes last, so it is not set before the values it vouches
            // for. Comparing the whole list also catches a missing, extra or repeated write.
            const std::vector<std::string> order{
                "AdsOneAvctive",    "AdsTwoAvctive",  "AdsThreeAvctive", "AdsFourAvctive",
                "AdsBannerAvctive", "AdsOneImage",    "AdsOneURL",       "AdsTwoImage",
                "AdsTwoURL",        "AdsThreeImage",  "AdsThreeURL",     "AdsFourImage",
                "AdsFourURL",       "AdsBannerImage", "AdsBannerURL",    "LocalPromoSaved"};
            EXPECT_EQ(writes, order) << row.name;
            EXPECT_EQ(run.engine.settings().getString("AdsBannerURL"), "other-banner-link");
        } else {
            EXPECT_TRUE(writes.empty()) << row.name;
        }
        // The stored slots are read in this row alone, and slot Two has none. Its switch, true
        // before, must turn off, while its link must survive.
        if (row.reply.status == 404) {
            EXPECT_FALSE(manager.AdsTwoAvctive) << "an absent switch reads as off";
            EXPECT_EQ(manager.AdsTwoURL, "scene-two-link") << "an absent text is kept";
        }
    }
}

} // namespace
} // namespace game::test
