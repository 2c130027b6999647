/*
 * Checks where debug lines and warnings end up: standard output, standard error, a log file or a
 * capture. printed records both streams around a callback, and the callback decides whether a
 * LogRouting is alive while the two sample lines are logged. The routing acts for as long as the
 * object lives, so scope decides what each line meets.
 */
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace eng {
namespace {

// The empty braces make the end-of-stream iterator. A file that cannot be opened yields an empty
// string.
std::string readAll(const std::filesystem::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

struct Printed {
    std::string out;
    std::string err;
};

// What one debug line and one warning print while `route` holds.
template <class Route> Printed printed(Route route) {
    // Capturing spans the whole callback, so output from building or destroying a routing would
    // show up in the comparison too.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    route([] {
        logLine("Kargo Bırakıldı1");
        logWarning("Stored settings: cannot save");
    });
    return {testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

TEST(LogRoutingTest, DebugLinesGoToTheFileAndToStandardOutputOnlyWhenVerbose) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("cranesim-log-routing-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    // Neither folder exists at this point, so the routing has to create both.
    const auto file = folder / "sub" / "game.log";
    // The table keeps a pointer into this string, so it must outlive the cases.
    const std::string both = "Kargo Bırakıldı1\nStored settings: cannot save\n";
    struct Case {
        const char* reason;
        bool routed;
        bool verbose;
        const char* out;
        const char* err;
    };
    const Case cases[] = {
        {"no routing: every line on standard output", false, false, both.c_str(), ""},
        {"routed: warnings on standard error", true, false, "", "Stored settings: cannot save\n"},
        {"verbose: debug lines on standard output", true, true, "Kargo Bırakıldı1\n",
         "Stored settings: cannot save\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const Printed seen = printed([&](auto lines) {
            if (!c.routed) {
                lines();
                return;
            }
            // Destroyed when the lambda returns, before readAll opens the file. Two cases use the
            // same path, so the second has to start the file afresh.
            const LogRouting routing(file, c.verbose);
            EXPECT_EQ(routing.fileProblem(), "");
            lines();
        });
        EXPECT_EQ(seen.out, c.out);
        EXPECT_EQ(seen.err, c.err);
        if (c.routed) {
            EXPECT_EQ(readAll(file), both) << "the file holds every line of the last run";
        }
    }
    {
        // The capture is the older of the two and still gets the line, so creation order does not
        // decide between them.
        const LogCapture capture;
        const LogRouting routing(file, false);
        logWarning("captured");
        EXPECT_TRUE(capture.contains("captured")) << "a capture takes lines from a routing";
    }
    std::filesystem::remove_all(folder);
}

// The path runs through a regular file, which makes creating the folder fail with the system's
// text for that error. The debug line then appears on neither stream: losing the file does not
// turn on verbose output.
TEST(LogRoutingTest, AFileThatCannotBeOpenedSaysWhyAndWarningsStillShow) {
    const auto plain =
        std::filesystem::temp_directory_path() / ("cranesim-log-plain-" + std::to_string(getpid()));
    std::ofstream(plain) << "a regular file, so nothing can be made under it (also as root)";
    const Printed seen = printed([&](auto lines) {
        const LogRouting routing(plain / "data" / "game.log", false);
        EXPECT_EQ(routing.fileProblem(), "Not a directory");
        lines();
    });
    EXPECT_EQ(seen.out, "");
    EXPECT_EQ(seen.err, "Stored settings: cannot save\n");
    std::filesystem::remove(plain);
}

} // namespace
} // namespace eng
