#include "platform/store/StoredSettings.h"

#include "platform/store/RawDatabase.h"
#include "platform/store/TempFolder.h"
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>
#include <thread>

namespace eng {
namespace {

using Clock = std::chrono::steady_clock;

// SQLite's file change counter (header bytes 24-27, big-endian): one more per committed write.
std::uint32_t commitsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    in.seekg(24);
    unsigned char bytes[4] = {};
    in.read(reinterpret_cast<char*>(bytes), 4);
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
           std::uint32_t{bytes[2]} << 8 | bytes[3];
}

class SettingsWriterTest : public ::testing::Test {
  protected:
    std::filesystem::path file() const { return folder_.path() / "settings.sqlite"; }

  private:
    test::TempFolder folder_;
};

TEST_F(SettingsWriterTest, SavesDuringABlockedWriteNeitherWaitNorQueueUp) {
    StoredSettings store(file());
    store.setInt("count", 0);
    store.save();
    ASSERT_TRUE(store.waitForSaves());
    const std::uint32_t commitsBefore = commitsOf(file());
    {
        // Another connection holds the file, so the next write waits in SQLite's busy handler.
        test::RawDatabase other(file());
        ASSERT_EQ(other.exec("BEGIN EXCLUSIVE"), "");
        const auto start = Clock::now();
        for (int count = 1; count <= 50; ++count) {
            store.setInt("count", count);
            store.save();
            EXPECT_EQ(store.getInt("count"), count) << "a read after a save sees the new value";
        }
        EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(50))
            << "save() waited for the disk";
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_TRUE(store.dirty()) << "nothing is on disk yet";
        ASSERT_EQ(other.exec("COMMIT"), "");
    }
    ASSERT_TRUE(store.waitForSaves());
    EXPECT_FALSE(store.dirty());
    // The write that was waiting for the lock, then one for every save requested meanwhile.
    const std::uint32_t commits = commitsOf(file()) - commitsBefore;
    EXPECT_GE(commits, 1u);
    EXPECT_LE(commits, 2u) << "waiting saves coalesce";
    StoredSettings reopened(file());
    EXPECT_EQ(reopened.getInt("count"), 50) << "the latest values win";
}

TEST_F(SettingsWriterTest, RequestingASaveAllocatesNothingOnceWarm) {
    StoredSettings store(file());
    for (int i = 0; i < 20; ++i) {
        // Longer than the strings' in-place buffers, so that copying them could allocate.
        store.setString("a key long enough to sit on the heap " + std::to_string(i),
                        std::string(40, static_cast<char>('a' + i)));
    }
    store.setInt("sayi", 0);
    // Both snapshot buffers (the one written and the one waiting) reach their full size.
    for (int round = 1; round <= 3; ++round) {
        store.setInt("sayi", round);
        store.save();
        ASSERT_TRUE(store.waitForSaves());
    }
    test::RawDatabase other(file());
    ASSERT_EQ(other.exec("BEGIN EXCLUSIVE"), "");
    store.setInt("sayi", 4);
    store.save();
    // Let the writer reach the lock, where it waits without allocating.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const long long allocations = test::countAllocations([&] {
        for (int round = 5; round < 100; ++round) {
            store.setInt("sayi", round);
            store.save();
        }
    });
    EXPECT_EQ(allocations, 0);
    ASSERT_EQ(other.exec("COMMIT"), "");
    ASSERT_TRUE(store.waitForSaves());
}

} // namespace
} // namespace eng
