#include "platform/log/Log.h"
#include "platform/store/StoredFileFixtures.h"
#include "platform/store/StoredSettings.h"
#include "platform/store/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace eng {
namespace {

using Clock = std::chrono::steady_clock;

// How long the loader is fed mutated files.
constexpr auto kBudget = std::chrono::seconds(10);
constexpr std::size_t kPageSize = 4096;

// The bytes of a valid settings file the store wrote.
std::string makeSeed(const std::filesystem::path& file, bool padding) {
    test::writeStoredFile(file, padding);
    return test::bytesOf(file);
}

// The values a store holds, read through its public operations for the keys in `keys`.
StoredValueMap valuesOf(const StoredSettings& store, const std::vector<std::string>& keys) {
    StoredValueMap values;
    for (const std::string& key : keys) {
        if (store.hasKey(key)) {
            values.emplace(key, store.getString(key, "?") + "|" +
                                    std::to_string(store.getInt(key, -7)) + "|" +
                                    std::to_string(store.getFloat(key, -7.f)));
        }
    }
    return values;
}

class Mutator {
  public:
    explicit Mutator(std::uint32_t seed) : random_(seed) {}

    std::size_t below(std::size_t n) { return n == 0 ? 0 : random_() % n; }

    // Changes `bytes` in one of several ways; false when it only cut the file short.
    bool mutate(std::string& bytes, const std::string& other) {
        switch (below(5)) {
        case 0: // bit flips
            for (std::size_t flips = 1 + below(8); flips > 0 && !bytes.empty(); --flips) {
                bytes[below(bytes.size())] ^= static_cast<char>(1 << below(8));
            }
            return true;
        case 1: // a truncation
            bytes.resize(below(bytes.size()));
            return false;
        case 2: { // a page copied over another, from this file or the other seed
            const std::string& from = below(2) == 0 ? bytes : other;
            const std::size_t source = below(from.size() / kPageSize) * kPageSize;
            const std::size_t target = below(bytes.size() / kPageSize) * kPageSize;
            const std::string page = from.substr(source, kPageSize);
            bytes.replace(target, std::min(page.size(), bytes.size() - target), page);
            return true;
        }
        case 3: // a short run of random bytes
            for (std::size_t at = below(bytes.size()), n = 1 + below(16);
                 n > 0 && at < bytes.size(); --n, ++at) {
                bytes[at] = static_cast<char>(random_());
            }
            return true;
        default: { // a random value in a header field (page size, versions, counts, encoding)
            static constexpr std::size_t kFields[] = {16, 18, 19, 20, 21, 28, 32, 36, 40,
                                                      44, 48, 52, 56, 60, 64, 68, 92, 96};
            const std::size_t at = kFields[below(std::size(kFields))];
            if (at < bytes.size()) {
                bytes[at] = static_cast<char>(random_());
            }
            return true;
        }
        }
    }

  private:
    std::mt19937 random_;
};

// Loading a mutated file never crashes, logs at most one single line, and yields either the
// stored values or defaults; a file it could not read is never lost (it stays where it was or
// is kept aside byte for byte), and a save afterwards reads back.
TEST(SettingsLoaderFuzzTest, MutatedFilesLoadSafely) {
    test::TempFolder folder;
    const std::filesystem::path seedFolder = folder.path() / "seeds";
    std::filesystem::create_directories(seedFolder);
    const std::string seeds[] = {makeSeed(seedFolder / "small.sqlite", false),
                                 makeSeed(seedFolder / "padded.sqlite", true)};
    std::vector<std::string> keys = {"sayi", "GameMode", "fuzz"};
    for (int i = 0; i < 400; ++i) {
        keys.push_back("key" + std::to_string(i));
    }
    StoredValueMap seedValues[2];
    for (int s = 0; s < 2; ++s) {
        const std::filesystem::path file = seedFolder / (s == 0 ? "small.sqlite" : "padded.sqlite");
        seedValues[s] = valuesOf(StoredSettings(file), keys);
    }

    Mutator mutator(20261225);
    const std::filesystem::path work = folder.path() / "work";
    const std::filesystem::path file = work / "settings.sqlite";
    int iterations = 0;
    int read = 0;
    int setAside = 0;
    int kept = 0;
    for (const auto start = Clock::now(); Clock::now() - start < kBudget; ++iterations) {
        const std::size_t which = mutator.below(2);
        std::string bytes = seeds[which];
        bool onlyTruncated = true;
        for (std::size_t n = 1 + mutator.below(3); n > 0; --n) {
            onlyTruncated = !mutator.mutate(bytes, seeds[1 - which]) && onlyTruncated;
        }
        std::filesystem::remove_all(work);
        std::filesystem::create_directories(work);
        test::writeBytes(file, bytes);
        SCOPED_TRACE("iteration " + std::to_string(iterations));

        LogCapture capture;
        StoredValueMap loaded;
        {
            StoredSettings store(file);
            ASSERT_LE(capture.lines().size(), 1u);
            loaded = valuesOf(store, keys);
            const bool couldRead = capture.lines().empty();
            if (!couldRead) {
                ASSERT_TRUE(loaded.empty()) << "defaults after " << capture.lines()[0];
            } else if (onlyTruncated) {
                ASSERT_TRUE(loaded.empty() || loaded == seedValues[which]) << "a cut file";
            }
            store.setInt("fuzz", iterations);
            store.save();
            store.waitForSaves();
        }
        for (const std::string& line : capture.lines()) {
            ASSERT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
        }
        const std::vector<std::filesystem::path> aside = test::keptAside(file);
        if (capture.lines().empty()) {
            ++read;
        } else if (aside.empty()) {
            ++kept;
            ASSERT_EQ(test::bytesOf(file), bytes) << "an unreadable file was changed";
        } else {
            ++setAside;
            ASSERT_EQ(aside.size(), 1u);
            ASSERT_EQ(test::bytesOf(aside[0]), bytes) << "the file kept aside differs";
        }
        if (capture.lines().empty() || !aside.empty()) {
            StoredSettings reopened(file);
            ASSERT_EQ(reopened.getInt("fuzz", -1), iterations);
            StoredValueMap readBack = valuesOf(reopened, keys);
            readBack.erase("fuzz");
            ASSERT_EQ(readBack, loaded) << "the save did not read back";
        }
    }
    std::printf("%d mutated files in %lld s: %d read, %d set aside, %d kept as they were\n",
                iterations, static_cast<long long>(kBudget.count()), read, setAside, kept);
    EXPECT_GT(read, 0);
    EXPECT_GT(setAside, 0);
}

} // namespace
} // namespace eng
