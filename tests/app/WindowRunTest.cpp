/*
 * Runs the windowed program from start to finish through runWindowed and judges it from outside,
 * by its exit code, its messages and the PNG it leaves. Each test builds a scratch folder named
 * after the process id, fills a ProgramOptions, runs, and then reads the results back from disk. A
 * regular file placed where a directory is needed provokes the write failures. Without a display
 * the tests skip.
 */
#include "app/ProgramOptions.h"
#include "app/WindowedRunner.h"
#include "platform/log/Log.h"
#include "scenarios/ScenarioList.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace app {
namespace {

// --screenshot through the whole windowed run: written at its frame, or an error with one
// line when the run ends first or the file cannot be written.
TEST(WindowRunTest, AScreenshotThatCannotBeTakenIsAnError) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("cranesim-window-shot-" + std::to_string(getpid()));
    // Process ids are reused, so a leftover picture from an earlier run could otherwise satisfy
    // the existence check below.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Using a file as a parent directory fails even for root, which permission bits would not
    // stop.
    std::ofstream(folder / "plain") << "a regular file: nothing can be written under it";
    struct Case {
        const char* reason;
        const char* scenario;
        int frames;
        std::filesystem::path shot;
        int exitCode;
        const char* says;
    };
    const Case cases[] = {
        {"taken at its frame", "", 2, folder / "menu.png", 0, "screenshot written to "},
        {"the scenario ends first", "crane-delivery", 120, folder / "late.png", 1,
         "cranesim: no screenshot: the run ended after "},
        {"a path that cannot be written", "", 2, folder / "plain" / "shot.png", 1,
         "screenshot: cannot write "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        ProgramOptions options;
        options.scenario = c.scenario;
        options.frames = c.frames;
        // At 60 frames a second 0.5 s is 30 frames: ample for the cases asking for 2, short of the
        // 120 in the second.
        options.maxSeconds = 0.5f;
        options.screenshot = c.shot;
        options.dataDir = folder / "data";
        std::ostringstream out;
        std::string noWindow;
        const eng::LogCapture log;
        const std::optional<int> exitCode = runWindowed(options, scenarioCatalog(), out, noWindow);
        // An empty result means no window opened, which is distinct from any exit code.
        if (!exitCode) {
            GTEST_SKIP() << "no display for a window (" << noWindow << ")";
        }
        EXPECT_EQ(*exitCode, c.exitCode);
        // The expected text may arrive on the stream or in the log, so both are searched as one
        // string.
        std::string said = out.str();
        for (const std::string& line : log.lines()) {
            said += line + '\n';
        }
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        // The picture must exist exactly when the run succeeds; exists() reports false for a path
        // below a regular file.
        EXPECT_EQ(std::filesystem::exists(c.shot), c.exitCode == 0);
    }
    std::filesystem::remove_all(folder);
}

// A data folder that cannot be written: the window shows the banner along the top.
TEST(WindowRunTest, AnUnwritableDataFolderShowsTheBannerInTheWindow) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("cranesim-window-banner-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "plain") << "a regular file: nothing can be written under it";
    ProgramOptions options;
    options.frames = 3;
    // The picture goes beside the plain file, so only the data folder is unwritable and the run
    // still exits with 0.
    options.screenshot = folder / "banner.png";
    options.dataDir = folder / "plain" / "data";
    std::ostringstream out;
    std::string noWindow;
    const eng::LogCapture log;
    const std::optional<int> exitCode = runWindowed(options, scenarioCatalog(), out, noWindow);
    if (!exitCode) {
        GTEST_SKIP() << "no display for a window (" << noWindow << ")";
    }
    ASSERT_EQ(*exitCode, 0) << out.str();
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 3 forces RGB, matching the three-byte step used to find the pixel.
    unsigned char* png = stbi_load(options.screenshot.c_str(), &width, &height, &channels, 3);
    ASSERT_NE(png, nullptr);
    // The banner's dark red, a little below its top edge in the middle, over the dark menu.
    const unsigned char* at = png + (static_cast<std::size_t>(16) * width + width / 2) * 3;
    // Red must lead both other channels by more than 40: 90, 20, 20 passes, while a grey 60, 60,
    // 60 fails.
    EXPECT_GT(at[0], at[1] + 40) << "rgb " << int(at[0]) << ' ' << int(at[1]) << ' ' << int(at[2]);
    EXPECT_GT(at[0], at[2] + 40);
    stbi_image_free(png);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace app
