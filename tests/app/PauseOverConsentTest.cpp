#include "app/GameSetup.h"
#include "app/HeadlessRunner.h"
#include "app/KeyLayoutInput.h"
#include "app/PauseOverlay.h"
#include "consent/GDPR.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/log/Log.h"
#include "scenarios/ServicesLaunch.h"
#include "servicesserver/ServicesServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace app {
namespace {

// The main menu against a services server placing the player in the consent region, with the
// window's pause menu: the consent prompt holds game time still until it is answered, whether
// the pause menu opened before the prompt came up or over it.
class PauseOverConsentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server.running()) << server.error();
        std::filesystem::remove_all(folder);
        ProgramOptions options;
        options.dataDir = folder;
        options.services = server.baseUrl();
        engine = createGame(options);
        layout = std::make_unique<KeyLayoutInput>(*engine, device, KeyRemap{});
        pause = std::make_unique<PauseOverlay>(*layout);
        engine->scenes().load(0);
    }
    void TearDown() override {
        pause.reset();
        layout.reset();
        engine.reset();
        std::filesystem::remove_all(folder);
    }

    game::GDPR* promptUp() {
        auto* consent = engine->findObjectOfType<game::GDPR>();
        return consent != nullptr && consent->EAConnected ? consent : nullptr;
    }
    // Runs frames (a minute of game time at most) until the prompt is up.
    bool waitForPrompt() {
        for (int frame = 0; frame < 3600 && promptUp() == nullptr; ++frame) {
            waitForReplies(*engine);
            engine->advanceFrame(kScenarioFrameSeconds);
        }
        return promptUp() != nullptr;
    }

    const eng::LogCapture quiet;
    services::ServicesServer server{[] {
        services::ServicesServerOptions options;
        options.country = "DE";
        return options;
    }()};
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("cranesim-pause-consent-" + std::to_string(getpid()));
    std::unique_ptr<eng::Engine> engine;
    eng::ScriptedInputSource device;
    std::unique_ptr<KeyLayoutInput> layout;
    std::unique_ptr<PauseOverlay> pause;
};

TEST_F(PauseOverConsentTest, ResumingOverThePromptKeepsTimeStillUntilTheAnswer) {
    ASSERT_TRUE(waitForPrompt());
    EXPECT_EQ(engine->time().timeScale(), 0.f);
    pause->escape(*engine);
    ASSERT_TRUE(pause->isOpen());
    pause->escape(*engine);
    EXPECT_FALSE(pause->isOpen());
    EXPECT_EQ(engine->time().timeScale(), 0.f) << "the prompt still holds time";
    promptUp()->OnUserClickAccept();
    EXPECT_EQ(engine->time().timeScale(), 1.f);
}

TEST_F(PauseOverConsentTest, APromptThatComesUpWhileThePauseMenuIsOpenStillHoldsTimeAfterResume) {
    engine->advanceFrame(kScenarioFrameSeconds); // the menu starts and asks for the country
    ASSERT_EQ(promptUp(), nullptr) << "answered within the first frame";
    pause->open(*engine);
    ASSERT_TRUE(waitForPrompt()) << "the lookup is answered while the game is paused";
    pause->resume(*engine);
    EXPECT_EQ(engine->time().timeScale(), 0.f) << "the prompt came up during the pause";
    promptUp()->OnUserClickCancel();
    EXPECT_EQ(engine->time().timeScale(), 1.f);
    EXPECT_EQ(engine->settings().getInt("npa", -1), 1);
}

} // namespace
} // namespace app
