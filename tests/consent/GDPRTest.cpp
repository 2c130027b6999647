/*
 * Plays the start of the game against scripted web replies and checks how the country lookup leads
 * to a consent prompt or to a stored default. A reply sets the stored country data and then either
 * stores `npa` as 0 at once or shows a prompt, hides the splash and stops game time until the
 * player answers. A failed request falls back to a check after 1 s, while a reply that cannot be
 * parsed ends the process with nothing stored. `ConsentRun` builds the scene; replies and earlier
 * settings must be in place before `runGame`.
 */
#include "consent/GDPR.h"
#include "remote/RemoteFixture.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

// Puts the code into the name as well, so "DE" gives the country "Land DE" and a test can tell
// that both fields were read.
std::string countryReply(const std::string& code) {
    return R"({"ip": "192.0.2.1", "city": "Somewhere", "country_name": "Land )" + code +
           R"(", "country_code": ")" + code + R"(", "latitude": "1", "postal": "x"})";
}

// The manager with its two splash objects and the consent component with its two prompts,
// created in that order as the first scene does.
class ConsentRun : public RemoteFixture {
  public:
    // Everything here is set before the first frame: the screen shape that picks the prompt and
    // splash, and both prompts hidden, so that a visible one was shown by the code under test.
    explicit ConsentRun(bool portraitScreen = false) {
        engine.screen().setSize(portraitScreen ? 720 : 1280, portraitScreen ? 1280 : 720);
        manager.SplashPortatit = &object("SplashPortatit");
        manager.SplashLandScape = &object("SplashLandScape");
        consent.GDPR_Popup_Portatit = &object("PopupPortrait");
        consent.GDPR_Popup_Landscape = &object("PopupLandscape");
        consent.GDPR_Popup_Portatit->setActive(false);
        consent.GDPR_Popup_Landscape->setActive(false);
        consent.countryLookupUrl = replies.url("/country");
        consent.privacyPolicy = "https://privacy.example/policy";
        // Records the address instead of opening a browser. The lambda holds `this`, so a run must
        // stay where it was built.
        engine.application().urlOpener = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
    }

    void answerLookup(const std::string& code) {
        replies.set("/country", {200, countryReply(code)});
    }
    bool promptShown() const {
        return consent.GDPR_Popup_Landscape->activeSelf() ||
               consent.GDPR_Popup_Portatit->activeSelf();
    }
    // Looks at the landscape splash alone, so it only suits runs with the default screen shape.
    bool splashShown() const { return manager.SplashLandScape->activeSelf(); }

    GDPR& consent = addObjectWith<GDPR>("GDPR");
    MainRemoteManager& manager = addManager(); // created after, runs first by its order
    std::vector<std::string> opened;
};

TEST(GDPRTest, TheCountryDecidesRegionPromptAndStoredAnswer) {
    struct Case {
        const char* code;
        const char* countryPromo;
        bool prompt;
    };
    // Codes are compared with their case: "DE" prompts and "de" does not. The prompt follows the
    // component's own list, on which HR and CZ are absent; the stored region knows only USA, TR
    // and OTHER.
    const Case cases[] = {
        {"US", "USA", false},   {"TR", "TR", false},    {"DE", "OTHER", true},
        {"FR", "OTHER", true},  {"BG", "OTHER", true},  {"de", "OTHER", false},
        {"HR", "OTHER", false}, {"CZ", "OTHER", false}, {"GB", "OTHER", false},
        {"CH", "OTHER", false}, {"NO", "OTHER", false},
    };
    for (const Case& row : cases) {
        ConsentRun run;
        run.answerLookup(row.code);
        run.runGame(0.1f);
        auto& settings = run.engine.settings();
        EXPECT_EQ(run.consent.local, row.code);
        EXPECT_EQ(settings.getString("CountryPromo"), row.countryPromo) << row.code;
        EXPECT_EQ(settings.getString("CountryCode"), row.code);
        EXPECT_EQ(settings.getString("Country"), std::string("Land ") + row.code);
        EXPECT_EQ(settings.getString("City"), "Somewhere");
        EXPECT_EQ(run.promptShown(), row.prompt) << row.code;
        EXPECT_EQ(run.consent.EAConnected, row.prompt) << row.code;
        EXPECT_EQ(run.engine.time().timeScale(), row.prompt ? 0.f : 1.f) << row.code;
        EXPECT_EQ(run.splashShown(), !row.prompt) << row.code;
        // -1 stands for a key that is not there: while the prompt is open nothing is stored yet,
        // and without a prompt 0 is written straight away.
        EXPECT_EQ(settings.getInt("npa", -1), row.prompt ? -1 : 0) << row.code;
        EXPECT_EQ(run.log.contains(std::string(row.code) + "Completed"), !row.prompt) << row.code;
    }
}

TEST(GDPRTest, AnsweringStoresTheChoiceRestartsTimeAndIsNotAskedAgain) {
    for (const int answer : {0, 1}) {
        ConsentRun run;
        run.answerLookup("DE");
        run.runGame(0.1f);
        ASSERT_TRUE(run.promptShown());
        // Ten seconds would be enough for both the 3 s wait and the 7 s delay if game time were
        // running; at time scale 0 neither ends.
        run.runGame(10.f);
        EXPECT_EQ(run.replies.hits("/settings.json"), 0) << "the 3 s wait stands still";
        EXPECT_EQ(run.engine.find("GoogleAds"), nullptr) << "so does the 7 s delay";

        run.consent.OnUserClickPrivacyPolicy();
        EXPECT_EQ(run.opened, std::vector<std::string>{"https://privacy.example/policy"});
        EXPECT_TRUE(run.promptShown()) << "the prompt stays";

        // Accepting stores 0 and cancelling stores 1, so the loop value doubles as the expected
        // setting.
        answer == 0 ? run.consent.OnUserClickAccept() : run.consent.OnUserClickCancel();
        EXPECT_EQ(run.engine.settings().getInt("npa", -1), answer);
        EXPECT_FALSE(run.promptShown());
        EXPECT_TRUE(run.splashShown());
        EXPECT_FALSE(run.consent.EAConnected);
        EXPECT_EQ(run.engine.time().timeScale(), 1.f);
        run.runGame(3.1f);
        EXPECT_EQ(run.replies.hits("/settings.json"), 1) << "time runs again";

        // A second run with the answer already stored. `EAConnected` is true here although no
        // prompt opens, so it tells that the country is on the list and not that a question is
        // pending.
        ConsentRun later;
        later.engine.settings().setInt("npa", answer);
        later.answerLookup("DE");
        later.runGame(0.1f);
        EXPECT_FALSE(later.promptShown()) << "answered on an earlier run";
        EXPECT_TRUE(later.consent.EAConnected);
        EXPECT_TRUE(later.splashShown());
        EXPECT_EQ(later.engine.time().timeScale(), 1.f);
        EXPECT_EQ(later.engine.settings().getInt("npa", -1), answer);
    }
}

TEST(GDPRTest, AFailedLookupKeepsStoredCountryAndAnswerAndStoresZeroOnlyOnAFirstRun) {
    ConsentRun first;
    first.replies.set("/country", {503, "{}"});
    // Stops just short of the 1 s check; the next 0.2 s carry the run past it.
    first.runGame(0.9f);
    EXPECT_FALSE(first.engine.settings().hasKey("npa")) << "the check waits 1 s";
    first.runGame(0.2f);
    EXPECT_EQ(first.engine.settings().getInt("npa", -1), 0);
    // The fallback stores only the answer. No region is made up for a country that was not found.
    EXPECT_FALSE(first.engine.settings().hasKey("CountryPromo"));
    EXPECT_TRUE(first.splashShown());
    EXPECT_TRUE(first.log.contains("Completed"));

    ConsentRun later;
    // With an answer present, the same check must leave it at 1 and not write its 0.
    later.engine.settings().setInt("npa", 1);
    later.engine.settings().setString("CountryPromo", "TR");
    later.engine.settings().setString("CountryCode", "TR");
    later.replies.set("/country", {200, "{}", eng::test::ScriptedReplies::Fault::Dropped});
    later.runGame(1.5f);
    EXPECT_EQ(later.engine.settings().getInt("npa", -1), 1) << "the earlier answer stands";
    EXPECT_EQ(later.engine.settings().getString("CountryPromo"), "TR");
    EXPECT_EQ(later.engine.settings().getString("CountryCode"), "TR");
    EXPECT_FALSE(later.promptShown());
}

TEST(GDPRTest, AReplyThatIsNotJsonEndsTheDetection) {
    ConsentRun run;
    run.replies.set("/country", {200, "<html>captive portal</html>"});
    // Runs well past the 1 s check: unlike a failed request, this reply leaves `npa` unset even
    // then.
    run.runGame(2.f);
    EXPECT_FALSE(run.engine.settings().hasKey("npa"));
    EXPECT_FALSE(run.engine.settings().hasKey("CountryPromo"));
    EXPECT_FALSE(run.log.contains("Completed"));
    EXPECT_TRUE(run.splashShown()) << "as the first step left it";
}

// Checks the four objects one by one, because the helper for the splash does not see the portrait
// one. Both splashes stay hidden while the prompt is open, and answering brings back only the one
// that fits the screen.
TEST(GDPRTest, APortraitScreenUsesThePortraitPromptAndSplash) {
    ConsentRun run(true);
    run.answerLookup("IT");
    run.runGame(0.1f);
    EXPECT_TRUE(run.consent.GDPR_Popup_Portatit->activeSelf());
    EXPECT_FALSE(run.consent.GDPR_Popup_Landscape->activeSelf());
    EXPECT_FALSE(run.manager.SplashPortatit->activeSelf());
    EXPECT_FALSE(run.manager.SplashLandScape->activeSelf());
    run.consent.OnUserClickAccept();
    EXPECT_FALSE(run.consent.GDPR_Popup_Portatit->activeSelf());
    EXPECT_TRUE(run.manager.SplashPortatit->activeSelf());
    EXPECT_FALSE(run.manager.SplashLandScape->activeSelf());
}

} // namespace
} // namespace game::test
