/*
 * Covers the program from its command line down to the runs it starts. parseCommandLine fills a
 * ProgramOptions and returns an exit code when the program should end there; runProgram and
 * runHeadless take such options with the scenario catalogue, write their messages to a given
 * stream and return the exit code. Here 2 stands for a bad argument, 1 for a run that was stopped
 * or could not do what was asked, and 0 for success. Runs that store data get a folder under the
 * temporary directory, which is removed afterwards.
 */
#include "app/GameSetup.h"
#include "app/HeadlessRunner.h"
#include "app/ProgramOptions.h"
#include "app/ProgramRun.h"
#include "scenarios/ScenarioList.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

namespace app {
namespace {

TEST(CommandLineTest, FlagsParseAndBadFlagsExitWithTwo) {
    struct Case {
        std::vector<const char*> args;
        // Empty means that parsing succeeded and the program goes on; a value is the code to leave
        // with at once, as with 0 for --help.
        std::optional<int> exitCode;
        const char* reason;
    };
    // The seconds are tried around the limits of a float. Its largest value is about 3.4e38, so
    // 1e39 turns into infinity; its smallest normal value is about 1.18e-38, so 1e-40 is refused
    // while 1e-30 passes. For whole numbers, 2147483648 is one past the largest int, and
    // 4294967295 is the largest seed that fits in 32 bits.
    const std::vector<Case> cases{
        {{"cranesim", "--headless", "--frames", "5", "--seed", "9"}, std::nullopt, "good flags"},
        {{"cranesim", "--help"}, 0, "help exits 0"},
        {{"cranesim", "--bogus"}, 2, "unknown flag"},
        {{"cranesim", "--frames", "-3"}, 2, "negative frame count"},
        {{"cranesim", "--frames"}, 2, "missing value"},
        {{"cranesim", "--seed", "x"}, 2, "not a number"},
        {{"cranesim", "--screenshot"}, 2, "screenshot without a file"},
        {{"cranesim", "--max-seconds", "nan"}, 2, "not a number of seconds"},
        {{"cranesim", "--max-seconds", "inf"}, 2, "infinite"},
        {{"cranesim", "--max-seconds", "1e39"}, 2, "overflows a float to infinity"},
        {{"cranesim", "--max-seconds", "1e-50"}, 2, "underflows a float to 0"},
        {{"cranesim", "--max-seconds", "1e-40"}, 2, "subnormal: below the range"},
        {{"cranesim", "--max-seconds", "0"}, 2, "no time at all"},
        {{"cranesim", "--max-seconds", "-0"}, 2, "negative zero"},
        {{"cranesim", "--max-seconds", "0x10"}, 2, "hexadecimal"},
        {{"cranesim", "--max-seconds", "2.5"}, std::nullopt, "a fraction of a second"},
        {{"cranesim", "--max-seconds", "1e-30"}, std::nullopt, "small but representable"},
        {{"cranesim", "--frames", "2147483648"}, 2, "past the largest int"},
        {{"cranesim", "--frames", "1e3"}, 2, "not a whole number"},
        {{"cranesim", "--frames", "0x10"}, 2, "hexadecimal frames"},
        {{"cranesim", "--frames", "0"}, std::nullopt, "no frames"},
        {{"cranesim", "--seed", "-1"}, 2, "negative seed"},
        {{"cranesim", "--seed", "4294967296"}, 2, "seed past 32 bits"},
        {{"cranesim", "--seed", "4294967295"}, std::nullopt, "largest seed"},
        {{"cranesim", "--seed", "nan"}, 2, "seed not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // Options and streams are new for each case, so that no value or message carries over to
        // the next.
        ProgramOptions options;
        std::ostringstream out;
        std::ostringstream err;
        const auto exitCode =
            parseCommandLine(static_cast<int>(c.args.size()), c.args.data(), options, out, err);
        EXPECT_EQ(exitCode, c.exitCode);
        // An empty optional never equals 2, so the good flags skip this check, as does --help. A
        // bad flag has to explain itself in exactly one line.
        if (c.exitCode == 2) {
            const std::string message = err.str();
            EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        }
    }
    // The table above compares exit codes alone; these two parses check that the values arrive in
    // the options.
    ProgramOptions options;
    const char* args[] = {"cranesim", "--headless", "--frames", "5", "--seed", "9"};
    std::ostringstream sink;
    parseCommandLine(6, args, options, sink, sink);
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.frames, 5);
    EXPECT_EQ(options.seed, 9u);

    const char* shot[] = {"cranesim", "--screenshot", "/tmp/shot.png", "--frames", "30"};
    ProgramOptions shotOptions;
    EXPECT_EQ(parseCommandLine(5, shot, shotOptions, sink, sink), std::nullopt);
    EXPECT_EQ(shotOptions.screenshot, "/tmp/shot.png");
    EXPECT_EQ(shotOptions.frames, 30);
}

TEST(ProgramRunTest, WithoutADisplayItSaysSoOnceAndRunsHeadless) {
    // SDL's dummy video driver has no OpenGL: the window cannot open, as on a server.
    const char* before = std::getenv("SDL_VIDEODRIVER");
    // The text is copied because setenv may change or free what the pointer from getenv refers to.
    // Afterwards the pointer is used just to tell whether the variable was set.
    const std::string saved = before != nullptr ? before : "";
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ProgramOptions options;
    options.frames = 3;
    options.dataDir = std::filesystem::temp_directory_path() / "cranesim-run-test";
    std::ostringstream out;
    EXPECT_EQ(runProgram(options, scenarioCatalog(), out), 0);
    const std::string text = out.str();
    EXPECT_EQ(text.find("cranesim: no display ("), 0u) << text;
    EXPECT_NE(text.find("); running headless\n"), std::string::npos) << text;
    // The search starts at 1 to step over the message already found at 0.
    EXPECT_EQ(text.find("cranesim: no display", 1), std::string::npos) << "said once";

    // A screenshot has no headless substitute, so the missing display now ends the run with 1
    // instead of falling back as above.
    options.screenshot = options.dataDir / "shot.png";
    std::ostringstream shotOut;
    EXPECT_EQ(runProgram(options, scenarioCatalog(), shotOut), 1);
    EXPECT_NE(shotOut.str().find("--screenshot needs a window"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(options.screenshot));
    // The environment belongs to the whole test process, so later tests would inherit the dummy
    // driver. A variable that was not set is removed again, which differs from setting it to an
    // empty text.
    if (before != nullptr) {
        setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
    std::filesystem::remove_all(options.dataDir);
}

TEST(ProgramRunTest, AnUnknownSceneListsTheScenesAndExitsTwoAndHeadlessAlonePlaysTheDefault) {
    ProgramOptions options;
    options.scene = "NoSuchScene";
    options.dataDir = std::filesystem::temp_directory_path() / "cranesim-run-scene-test";
    std::ostringstream out;
    EXPECT_EQ(runProgram(options, scenarioCatalog(), out), 2);
    // The comparison stops after two names, so scenes further down the list can change without
    // breaking this test.
    EXPECT_EQ(out.str().find("cranesim: no scene named 'NoSuchScene'; the scenes are 'Giris', "
                             "'Forklift'"),
              0u)
        << out.str();
    EXPECT_FALSE(std::filesystem::exists(options.dataDir)) << "nothing ran";

    ProgramOptions headless;
    headless.headless = true;
    // One second is too short for the delivery, so the run ends at the limit with code 1; the line
    // it prints first tells which scenario was chosen.
    headless.maxSeconds = 1.f;
    headless.dataDir = options.dataDir;
    std::ostringstream played;
    EXPECT_EQ(runProgram(headless, scenarioCatalog(), played), 1) << "stopped by --max-seconds";
    EXPECT_EQ(played.str().find("cranesim: --headless without --scene or --scenario plays the "
                                "crane-delivery scenario\n"),
              0u)
        << played.str();
    std::filesystem::remove_all(options.dataDir);
}

TEST(HeadlessRunnerTest, AStoppedLevelRunSaysWhereItWasWithoutMadeUpFigures) {
    ProgramOptions options;
    options.headless = true;
    options.scenario = "crane-level";
    // Enough time to be playing the level but not to finish it, so the summary has to name the
    // stage reached.
    options.maxSeconds = 5.f;
    options.dataDir = std::filesystem::temp_directory_path() / "cranesim-stopped-run";
    std::ostringstream out;
    EXPECT_EQ(runHeadless(options, scenarioCatalog(), out), 1);
    EXPECT_NE(out.str().find("crane level 1 not finished; was playing the level\n"),
              std::string::npos)
        << out.str();
    // A figure that was never measured must not be printed as a placeholder number.
    EXPECT_EQ(out.str().find("-1"), std::string::npos);
    std::filesystem::remove_all(options.dataDir);
}

TEST(GameSetupTest, StoredSettingsSurviveARestart) {
    const auto folder = std::filesystem::temp_directory_path() / "cranesim-setup-test";
    // Values left by an earlier run could make the second half pass without anything having been
    // saved.
    std::filesystem::remove_all(folder);
    ProgramOptions options;
    options.dataDir = folder;
    {
        auto engine = createGame(options);
        engine->settings().setInt("sayi", 3);
        engine->settings().setString("chkSounds", "false");
        // The first engine is shut down and destroyed before the second is made, and the two share
        // nothing but the data folder, so the values read below have come from disk.
        engine->shutdown();
    }
    {
        auto engine = createGame(options);
        EXPECT_EQ(engine->settings().getInt("sayi"), 3);
        EXPECT_EQ(engine->settings().getString("chkSounds"), "false");
    }
    // By now the second engine is gone too, so it cannot write into the folder after the removal.
    std::filesystem::remove_all(folder);
}

TEST(HeadlessRunnerTest, UnknownScenarioIsABadArgument) {
    ProgramOptions options;
    options.headless = true;
    options.scenario = "no-such-scenario";
    options.dataDir = std::filesystem::temp_directory_path() / "cranesim-runner-test";
    std::ostringstream out;
    // A name missing from the catalogue counts as a bad argument and gives 2, which sets it apart
    // from the 1 of a scenario that ran but was stopped.
    EXPECT_EQ(runHeadless(options, scenarioCatalog(), out), 2);
    EXPECT_NE(out.str().find("no scenario named 'no-such-scenario'"), std::string::npos);
    std::filesystem::remove_all(options.dataDir);
}

} // namespace
} // namespace app
