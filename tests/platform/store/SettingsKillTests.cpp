#include "platform/log/Log.h"
#include "platform/store/RawDatabase.h"
#include "platform/store/StoredSettings.h"
#include "platform/store/TempFolder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

namespace eng {
namespace {

// The child: counts up from the stored count, saving every step (the writer coalesces them)
// and, every few steps, waiting for the save and reporting the count it acknowledged. Every
// value of one step is derived from the count, so a torn save would show.
[[noreturn]] void saveUntilKilled(const std::filesystem::path& file, int reportTo) {
    StoredSettings store(file);
    for (int count = store.getInt("count") + 1;; ++count) {
        store.setInt("count", count);
        store.setString("copy", std::to_string(count));
        store.setString("padding", std::string(static_cast<std::size_t>(count % 3000), 'x'));
        store.save();
        if (count % 4 == 0 && store.waitForSaves()) {
            if (::write(reportTo, &count, sizeof count) != sizeof count) {
                ::_exit(1);
            }
        }
    }
}

// The highest count the child acknowledged (0 when none), read until its end of the pipe closes.
int highestAcknowledged(int pipe) {
    int highest = 0;
    int count = 0;
    while (::read(pipe, &count, sizeof count) == sizeof count) {
        highest = std::max(highest, count);
    }
    return highest;
}

TEST(SettingsKillTest, AKillAtAnyMomentKeepsTheFileIntactAndEveryAcknowledgedSave) {
    test::TempFolder folder;
    const std::filesystem::path file = folder.path() / "settings.sqlite";
    std::mt19937 random(20261225);
    std::uniform_int_distribution<int> killAfterMicroseconds(0, 60000);
    constexpr int kKills = 250;
    int acknowledged = 0;
    int killedWhileWriting = 0;
    int killedAfterAnAcknowledgement = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            saveUntilKilled(file, fds[1]);
        }
        ::close(fds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicroseconds(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself";
        const int acknowledgedByThisChild = highestAcknowledged(fds[0]);
        killedAfterAnAcknowledgement += acknowledgedByThisChild > 0 ? 1 : 0;
        acknowledged = std::max(acknowledged, acknowledgedByThisChild);
        ::close(fds[0]);
        if (!std::filesystem::exists(file)) {
            ASSERT_EQ(acknowledged, 0) << "an acknowledged save is gone with its file";
            continue;
        }
        const std::filesystem::path journal = file.string() + "-journal";
        killedWhileWriting += std::filesystem::exists(journal) ? 1 : 0;
        {
            // Opening rolls back the journal of an interrupted save, as the next start would.
            test::RawDatabase db(file);
            ASSERT_EQ(db.text("PRAGMA integrity_check"), "ok");
        }
        LogCapture capture;
        StoredSettings stored(file);
        ASSERT_TRUE(capture.lines().empty()) << capture.lines()[0];
        const int count = stored.getInt("count");
        ASSERT_GE(count, acknowledged);
        ASSERT_EQ(stored.getString("copy"), std::to_string(count)) << "a torn save";
        ASSERT_EQ(stored.getString("padding").size(), static_cast<std::size_t>(count % 3000));
    }
    // The loop must have seen saves land and kills hit them.
    EXPECT_GT(killedAfterAnAcknowledgement, 0);
    EXPECT_GT(killedWhileWriting, 0);
    std::printf("%d kills, %d during a write, %d after the child acknowledged saves, highest "
                "acknowledged count %d\n",
                kKills, killedWhileWriting, killedAfterAnAcknowledgement, acknowledged);
}

} // namespace
} // namespace eng
