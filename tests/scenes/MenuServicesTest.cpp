/*
 * Checks the services that start with the menu: the remote manager that outlives scene loads, the
 * consent prompt and the store update label. Each case plays the real menu scene through
 * GameScenes. The consent tests point the country lookup at a scripted local reply before the
 * scene starts, then wait for the prompt. Stored settings show the result, such as the session
 * count or the consent answer.
 */
#include "consent/GDPR.h"
#include "platform/appstore/ScriptedUpdateService.h"
#include "platform/appstore/StoreServices.h"
#include "platform/core/SceneObjects.h"
#include "platform/ui/WidgetPicking.h"
#include "remote/MainRemoteManager.h"
#include "remote/inappUpdate.h"
#include "scenes/GameScenesFixture.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/menu/ServicesKit.h"
#include "scenes/menu/StoreKit.h"
#include "support/ScriptedReplies.h"

#include <gtest/gtest.h>

#include <thread>

namespace scenes::test {
namespace {

using game::MainRemoteManager;

int managers(eng::Engine& engine) {
    int count = 0;
    for (const auto& object : engine.objects()) {
        // Skips objects already marked for destruction, as they can still be in the engine's list
        // and would make a duplicate that is on its way out count as a second manager.
        if (!object->destroyRequested() && object->getComponent<MainRemoteManager>() != nullptr) {
            ++count;
        }
    }
    return count;
}

TEST(MenuServicesTest, TheManagerSurvivesLoadsAndASecondMenuKeepsTheFirstOne) {
    GameScenes game;
    game.start("Giris");
    MainRemoteManager* first = MainRemoteManager::MRM.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(game.engine().settings().getInt("Session"), 1);
    EXPECT_TRUE(game.shown("SplashLandScape")) << "a landscape window shows the landscape card";
    EXPECT_FALSE(game.shown("SplashPortatit"));

    ASSERT_TRUE(game.tap(menu_buttons::kCraneLevels));
    EXPECT_EQ(game.activeScene(), "Level Selects");
    EXPECT_EQ(MainRemoteManager::MRM.get(), first) << "kept across the load";
    EXPECT_FALSE(game.shown("SplashLandScape")) << "the menu's title card goes with the menu";
    game.runSeconds(8.f);
    EXPECT_NE(game.engine().find("GoogleMobileAds"), nullptr);

    // Loading the menu again creates a second manager beside the surviving one. The checks after
    // it expect the same pointer, a single live manager and an unchanged session count.
    game.engine().scenes().load("Giris");
    game.run(2);
    EXPECT_EQ(MainRemoteManager::MRM.get(), first);
    EXPECT_EQ(managers(game.engine()), 1) << "the second copy destroyed itself";
    EXPECT_EQ(game.engine().settings().getInt("Session"), 1) << "launches are counted once";
}

// What the pointer hits at the centre of the named widget.
eng::GameObject* topmostAt(eng::Engine& engine, std::string_view name) {
    // The name must belong to an object that can be found, because the result of find is
    // dereferenced unchecked. The widgets are collected in draw order so that the pick can tell
    // which one lies on top.
    std::vector<eng::GameObject*> drawOrder;
    eng::collectSceneObjects(engine, drawOrder);
    const eng::Vec2 centre(engine.find(name)->node().position());
    return eng::pickWidget(drawOrder, centre);
}

// Plays until the consent prompt shows (the lookup answers over loopback); false when it does
// not within 500 frames.
bool waitForPrompt(GameScenes& game) {
    for (int i = 0; i < 500 && !game.shown("GDPR_Popup_Landscape"); ++i) {
        // The reply arrives in real time while frames run as fast as they can be computed. Without
        // the sleep, all 500 frames could pass before the lookup has answered.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        game.run(1);
    }
    return game.shown("GDPR_Popup_Landscape") != nullptr;
}

TEST(MenuServicesTest, TheConsentPromptAnswersMouseAndKeyboardAndHoldsTime) {
    eng::test::ScriptedReplies replies;
    replies.set("/country",
                {200, R"({"country_code": "DE", "country_name": "Germany", "city": "Bonn"})"});
    // Each answer gets its own game with settings in memory, so the choice stored by the first
    // pass cannot suppress or answer the prompt in the second.
    for (const bool byKeyboard : {false, true}) {
        GameScenes game;
        // Set before start, because start already runs a frame of the menu and the lookup must
        // find this address.
        game.engine().web().services().country = replies.url("/country");
        game.start("Giris");
        ASSERT_TRUE(waitForPrompt(game));
        EXPECT_FALSE(game.shown("SplashLandScape"));
        EXPECT_EQ(game.engine().time().timeScale(), 0.f);
        for (const char* below : {menu_buttons::kCraneLevels, menu_buttons::kQuit}) {
            // Objects inside the prompt carry its name as a path prefix, so the prefix shows that
            // the prompt, not the menu button, would take the click.
            EXPECT_TRUE(
                topmostAt(game.engine(), below)->name().starts_with("GDPR_Popup_Landscape/"))
                << below << " is covered by the prompt";
        }
        EXPECT_EQ(topmostAt(game.engine(), consent_buttons::kAccept)->name(),
                  consent_buttons::kAccept);
        if (byKeyboard) {
            game.keys().tap(eng::KeyCode::D);
            game.run(2);
        } else {
            ASSERT_TRUE(game.tap(consent_buttons::kAccept));
        }
        EXPECT_FALSE(game.shown("GDPR_Popup_Landscape"));
        // Accepting stores 0 and the D key stores 1. The default of -1 makes a missing answer fail
        // in both cases, where a default of 0 would pass for acceptance.
        EXPECT_EQ(game.engine().settings().getInt("npa", -1), byKeyboard ? 1 : 0);
        EXPECT_EQ(game.engine().time().timeScale(), 1.f);
    }
}

TEST(MenuServicesTest, TheConsentPromptSpeaksThePlayersLanguage) {
    eng::test::ScriptedReplies replies;
    replies.set("/country",
                {200, R"({"country_code": "DE", "country_name": "Germany", "city": "Bonn"})"});
    const std::pair<const char*, const char*> cases[] = {
        {"English", "This identifier will be used"},
        {"Turkish", "Bu tanımlayıcı"},
    };
    for (const auto& [language, opening] : cases) {
        SCOPED_TRACE(language);
        GameScenes game;
        // The language is stored before the scene starts, so the prompt is built with it already
        // in place.
        game.engine().settings().setString("Language", language);
        game.engine().web().services().country = replies.url("/country");
        game.start("Giris");
        ASSERT_TRUE(waitForPrompt(game));
        EXPECT_TRUE(game.text("GDPR_Popup_Landscape/Text").starts_with(opening))
            << game.text("GDPR_Popup_Landscape/Text");
        EXPECT_FALSE(game.text("GDPR_Popup_Landscape/Title").empty()) << "the prompt asks";
    }
}

// The update check reads the manager's values when the menu first runs, so an offer that
// arrived after the first visit is checked on the next one.
TEST(MenuServicesTest, TheStoreCheckLabelShowsInTheMenuAndTheDesktopStoreLeavesIt) {
    for (const bool withStore : {false, true}) {
        SCOPED_TRACE(withStore ? "a store that answers" : "the desktop, without a store");
        GameScenes game;
        if (withStore) {
            eng::installUpdateService(game.engine(),
                                      std::make_unique<eng::ScriptedUpdateService>());
        }
        game.start("Giris");
        EXPECT_EQ(game.text("inAppStatus"), kStoreStatusSceneText) << "no update offered yet";
        // Set only after the first visit has run its check, so the label can change only through
        // the second visit, reached by leaving for the level list and loading the menu again.
        MainRemoteManager::MRM->Update = true;
        ASSERT_TRUE(game.tap(menu_buttons::kCraneLevels));
        game.engine().scenes().load("Giris");
        game.run(3);
        // With the scripted service the check ends in the no-update text. Without a service the
        // label keeps the text the scene gave it, even though an update is on offer.
        EXPECT_EQ(game.text("inAppStatus"),
                  withStore ? game::inappUpdate::kNoUpdate : kStoreStatusSceneText);
    }
}

} // namespace
} // namespace scenes::test
