/*
 * Runs the built game as a child process and checks what reaches standard output, standard error
 * and the log file. A shell command sends both streams to files in the test's own folder, and
 * these are read back once the process has ended. The scripted run is cut off after three seconds
 * of play, so exit code 1 is the expected result here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace app {
namespace {

// A file that cannot be opened gives an empty string, so a missing log shows up as a failed search
// for its text.
std::string readAll(const std::filesystem::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

struct GameRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs build/cranesim with `arguments` (no spaces inside one), its output kept in `folder`.
GameRun runGame(const std::string& arguments, const std::filesystem::path& folder) {
    const std::filesystem::path out = folder / "stdout.txt";
    const std::filesystem::path err = folder / "stderr.txt";
    const std::string command = std::string(CRANESIM_PROGRAM) + " " + arguments + " >" +
                                out.string() + " 2>" + err.string();
    const int status = std::system(command.c_str());
    // std::system returns a wait status from which the exit code must be extracted. If the shell
    // did not exit normally the result is -1, which lies outside the range 0 to 255 of real exit
    // codes.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readAll(out), readAll(err)};
}

int lineCount(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// A short scripted run: its step lines are the game's debug lines.
constexpr const char* kShortRun = "--headless --scenario crane-delivery --max-seconds 3";
constexpr const char* kStep = "scenario: start the crane vehicle's engine (at 0.0 s)\n";
constexpr const char* kSummary = "scenario crane-delivery did not finish in time after 3 s";

class ProgramOutputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("cranesim-output-" + std::to_string(getpid()));
};

TEST_F(ProgramOutputTest, DebugLinesGoToTheLogFileAndToStandardOutputOnlyWithVerbose) {
    const std::filesystem::path data = folder / "data";
    const GameRun quiet = runGame(std::string(kShortRun) + " --data-dir " + data.string(), folder);
    EXPECT_EQ(quiet.exitCode, 1);
    // Searching backwards from position 0 can match at the very start alone, so this is a prefix
    // test.
    EXPECT_EQ(quiet.out.rfind(kSummary, 0), 0u) << quiet.out;
    EXPECT_EQ(lineCount(quiet.out), 1) << "only the summary:\n" << quiet.out;
    EXPECT_EQ(quiet.err, "");
    const std::string log = readAll(data / "cranesim.log");
    EXPECT_NE(log.find(kStep), std::string::npos) << log;

    const GameRun verbose =
        runGame(std::string(kShortRun) + " --verbose --data-dir " + data.string(), folder);
    EXPECT_EQ(verbose.exitCode, 1);
    EXPECT_NE(verbose.out.find(kStep), std::string::npos) << verbose.out;
    EXPECT_NE(verbose.out.find(kSummary), std::string::npos) << verbose.out;
    // Both runs use the same data folder. Equal text means that the second run replaced the log
    // instead of adding to it, and that --verbose changes standard output but not the log.
    EXPECT_EQ(readAll(data / "cranesim.log"), log) << "the log holds the last run";
}

TEST_F(ProgramOutputTest, AnUnwritableDataFolderIsSaidOnceOnStandardErrorAndPlayGoesOn) {
    // A regular file in the way: nothing can be made under it, also as root.
    const std::filesystem::path plain = folder / "plain";
    std::ofstream(plain) << "in the way";
    const std::filesystem::path data = plain / "data";
    const GameRun run = runGame(std::string(kShortRun) + " --data-dir " + data.string(), folder);
    EXPECT_EQ(run.exitCode, 1) << "played to the time limit";
    EXPECT_EQ(run.out.rfind(kSummary, 0), 0u) << run.out;
    // The whole stream is compared, so a second warning, for instance about the log file, would
    // fail here.
    EXPECT_EQ(run.err, "Stored settings: cannot write in the folder " + data.string() +
                           " (Not a directory); playing on without saving\n");
}

} // namespace
} // namespace app
