#include "platform/store/DataDirectory.h"
#include "platform/store/StoredSettings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace app {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The truck-crane level clears its stored delivery count when it starts, and nothing saves
// that until the program quits: a count still in the file after a stop means no final save.
constexpr const char* kCountKey = "sayi";

// build/cranesim playing the truck-crane level freely, on a data folder whose stored
// delivery count is 7, with its standard output and error in that folder.
class GameProcess {
  public:
    GameProcess(const std::filesystem::path& folder, bool headless) : folder_(folder) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        eng::StoredSettings settings(folder / eng::kSettingsFileName);
        settings.setInt(kCountKey, 7);
        settings.save();
        EXPECT_TRUE(settings.waitForSaves());

        std::vector<std::string> args{CRANESIM_PROGRAM, "--scene", "TruckCrane", "--data-dir",
                                      folder.string()};
        if (headless) {
            args.emplace_back("--headless");
        }
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output().c_str(), O_WRONLY | O_CREAT, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2); // the stop line is a warning
        EXPECT_EQ(posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
    }

    ~GameProcess() {
        if (pid_ > 0 && !status_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    // Waits until the program has its handler for `signal` in place, then sends it.
    void stopWith(int signal) {
        const auto deadline = Clock::now() + 60s;
        while (!catches(signal) && !exited() && Clock::now() < deadline) {
            std::this_thread::sleep_for(10ms);
        }
        ASSERT_TRUE(catches(signal)) << "the program never caught signal " << signal;
        kill(pid_, signal);
    }

    // The wait status once the program has ended, or nothing after a minute.
    std::optional<int> waitForExit() {
        const auto deadline = Clock::now() + 60s;
        while (!exited() && Clock::now() < deadline) {
            std::this_thread::sleep_for(10ms);
        }
        return status_;
    }

    std::string log() const {
        std::ifstream stream(output());
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    bool countStillStored() const {
        eng::StoredSettings settings(folder_ / eng::kSettingsFileName);
        return settings.hasKey(kCountKey);
    }

  private:
    std::filesystem::path output() const { return folder_ / "output.txt"; }

    bool exited() {
        int status = 0;
        if (!status_ && waitpid(pid_, &status, WNOHANG) == pid_) {
            status_ = status;
        }
        return status_.has_value();
    }

    // Reads the caught-signal mask of /proc/PID/status.
    bool catches(int signal) const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("SigCgt:", 0) == 0) {
                const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
                return (mask >> (signal - 1)) & 1u;
            }
        }
        return false;
    }

    std::filesystem::path folder_;
    pid_t pid_ = -1;
    std::optional<int> status_;
};

struct StopCase {
    int signal;
    const char* name;
};

// Starts one program per signal, stops each with its signal and checks that each ends with
// exit code 0, says why once, and stored what the level changed.
void expectCleanStops(const std::vector<StopCase>& cases, bool headless) {
    const auto root = std::filesystem::temp_directory_path() /
                      ((headless ? "cranesim-stop-headless-" : "cranesim-stop-window-") +
                       std::to_string(getpid())); // other builds run this test at the same time
    std::vector<std::unique_ptr<GameProcess>> games;
    for (const StopCase& c : cases) {
        games.push_back(std::make_unique<GameProcess>(root / c.name, headless));
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        games[i]->stopWith(cases[i].signal);
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const std::optional<int> status = games[i]->waitForExit();
        ASSERT_TRUE(status) << "still running a minute after the signal";
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
            << "wait status " << *status << "; output:\n"
            << games[i]->log();
        const std::string line =
            std::string("cranesim: ") + cases[i].name + " received; saving and quitting\n";
        const std::string log = games[i]->log();
        EXPECT_NE(log.find(line), std::string::npos) << log;
        EXPECT_EQ(log.find(line), log.rfind(line)) << "said more than once";
        EXPECT_FALSE(games[i]->countStillStored()) << "the final save did not run";
    }
    std::filesystem::remove_all(root);
}

TEST(StopSignalTest, HeadlessRunSavesAndExitsOnInterruptTerminateAndHangUp) {
    expectCleanStops({{SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}}, true);
}

// Run by app_window_tests under a virtual display.
TEST(StopSignalTest, WindowRunSavesAndExitsOnInterruptTerminateHangUpAndQuit) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "no display; run under xvfb-run -a to include this test";
    }
    expectCleanStops(
        {{SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}, {SIGQUIT, "SIGQUIT"}},
        false);
}

} // namespace
} // namespace app
