/*
 * Exercises a settings store through its public operations: typed values are set in memory, a save
 * is requested and waited for, and a second store opened on the same file shows what reached the
 * disk. The dirty flag is checked along the way, since it decides whether a save has anything to
 * write. Where the write itself is in question, a test deletes the file or blocks its folder
 * behind the store's back and looks at what the next save does. Each test works in its own
 * temporary folder.
 */
#include "platform/store/StoredSettings.h"

#include "platform/log/Log.h"
#include "platform/store/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace eng {
namespace {

using namespace std::string_literals;

// Requests a save and waits for it: true when the file holds the values.
bool saved(StoredSettings& store) {
    store.save();
    // True also comes back when there was nothing to write, so tests that care about the file
    // check for it separately.
    return store.waitForSaves();
}

class StoredSettingsTest : public ::testing::Test {
  protected:
    // The fixture creates only the temporary folder, so "profile" is absent until a store makes it
    // or a test puts something else in its place.
    std::filesystem::path file() const { return folder_.path() / "profile" / "settings.sqlite"; }
    const std::filesystem::path& folder() const { return folder_.path(); }

    static bool startsWith(const std::string& text, const std::string& prefix) {
        return text.rfind(prefix, 0) == 0;
    }

  private:
    // GoogleTest builds a new fixture object for each test, so no settings file carries over from
    // one test to the next.
    test::TempFolder folder_;
};

TEST_F(StoredSettingsTest, ValuesSurviveSaveAndReopen) {
    {
        // Each block destroys its store before the next one opens the file, so later reads can
        // only come from disk.
        StoredSettings store(file());
        EXPECT_TRUE(std::filesystem::is_directory(file().parent_path())) << "parent folders";
        store.setInt("sayi", 7);
        store.setInt("min", std::numeric_limits<int>::min());
        store.setInt("max", std::numeric_limits<int>::max());
        store.setFloat("volume", 0.1f);
        store.setFloat("negative", -1234.5678f);
        store.setString("GameMode", "TimeMode");
        store.setString("empty", "");
        // The second set changes the type as well as the value: after reopening, the key must read
        // as text and no longer as an int.
        store.setInt("changesType", 1);
        store.setString("changesType", "now text");
        store.setInt("overwritten", 1);
        store.setInt("overwritten", 2);
        store.setInt("deleted", 3);
        store.deleteKey("deleted");
        EXPECT_TRUE(store.dirty());
        ASSERT_TRUE(saved(store));
        EXPECT_FALSE(store.dirty());
    }
    {
        StoredSettings store(file());
        EXPECT_EQ(store.getInt("sayi"), 7);
        EXPECT_EQ(store.getInt("min"), std::numeric_limits<int>::min());
        EXPECT_EQ(store.getInt("max"), std::numeric_limits<int>::max());
        EXPECT_EQ(store.getFloat("volume"), 0.1f) << "a float round-trips exactly";
        EXPECT_EQ(store.getFloat("negative"), -1234.5678f);
        EXPECT_EQ(store.getString("GameMode"), "TimeMode");
        EXPECT_TRUE(store.hasKey("empty"));
        // The fallback differs from the stored text, so an empty value that was lost or treated as
        // absent would show up as "fallback".
        EXPECT_EQ(store.getString("empty", "fallback"), "");
        EXPECT_EQ(store.getString("changesType"), "now text");
        EXPECT_EQ(store.getInt("changesType", -1), -1);
        EXPECT_EQ(store.getInt("overwritten"), 2);
        EXPECT_FALSE(store.hasKey("deleted"));
        EXPECT_FALSE(store.dirty());

        // A second save in place replaces the rows.
        store.deleteKey("sayi");
        store.setInt("max", 5);
        ASSERT_TRUE(saved(store));
    }
    {
        StoredSettings store(file());
        EXPECT_FALSE(store.hasKey("sayi"));
        EXPECT_EQ(store.getInt("max"), 5);
        EXPECT_EQ(store.getString("GameMode"), "TimeMode");
        // Clears values that were loaded from disk, not set in this store, so the save has to
        // remove existing rows.
        store.deleteAll();
        EXPECT_FALSE(store.hasKey("GameMode"));
        ASSERT_TRUE(saved(store));
    }
    StoredSettings store(file());
    EXPECT_FALSE(store.hasKey("GameMode"));
    EXPECT_FALSE(store.hasKey("max"));
}

TEST_F(StoredSettingsTest, FallbackWhenAbsentOrOfAnotherType) {
    StoredSettings store(file());
    store.setInt("int", 4);
    store.setFloat("float", 2.5f);
    store.setString("text", "true");

    struct Case {
        const char* reason;
        std::function<bool()> holds;
    };
    // Nothing is saved here; the lambdas read the live store. Fallbacks differ from what a
    // conversion would give: reading the int 4 as a float must return -1, not 4, and reading 2.5
    // as an int must return -1, not 2.
    const std::vector<Case> cases = {
        {"absent int", [&] { return store.getInt("none", 9) == 9; }},
        {"absent int, default fallback", [&] { return store.getInt("none") == 0; }},
        {"absent float", [&] { return store.getFloat("none", 1.5f) == 1.5f; }},
        {"absent text", [&] { return store.getString("none", "def") == "def"; }},
        {"absent text, default fallback", [&] { return store.getString("none").empty(); }},
        {"int read as float", [&] { return store.getFloat("int", -1.f) == -1.f; }},
        {"int read as text", [&] { return store.getString("int", "x") == "x"; }},
        {"float read as int", [&] { return store.getInt("float", -1) == -1; }},
        {"text read as int", [&] { return store.getInt("text", -1) == -1; }},
        {"text read as float", [&] { return store.getFloat("text", -1.f) == -1.f; }},
        {"key lookup is exact", [&] { return store.getInt("Int", -1) == -1; }},
        {"matching type still reads", [&] { return store.getFloat("float") == 2.5f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        EXPECT_TRUE(c.holds());
    }
    EXPECT_TRUE(store.hasKey("int"));
    EXPECT_FALSE(store.hasKey("none"));
}

TEST_F(StoredSettingsTest, SaveWritesOnlyWhenSomethingChanged) {
    {
        StoredSettings store(file());
        store.setInt("Session", 1);
        ASSERT_TRUE(saved(store));
    }
    // Remove the file behind the store's back: a save that writes would create it again.
    StoredSettings store(file());
    // The row was loaded before this, which is why setting "Session" to 1 further down still
    // counts as no change although the file is gone.
    std::filesystem::remove(file());
    EXPECT_TRUE(saved(store)) << "nothing loaded has changed";
    EXPECT_FALSE(std::filesystem::exists(file()));

    struct Case {
        const char* reason;
        std::function<void()> change;
    };
    // These run while the file is missing, so a needless write by either case would make it
    // reappear.
    const std::vector<Case> unchanged = {
        {"same int again", [&] { store.setInt("Session", 1); }},
        {"delete of an absent key", [&] { store.deleteKey("absent"); }},
    };
    for (const Case& c : unchanged) {
        SCOPED_TRACE(c.reason);
        c.change();
        EXPECT_FALSE(store.dirty());
        EXPECT_TRUE(saved(store));
        EXPECT_FALSE(std::filesystem::exists(file()));
    }
    // A value that differs from the loaded 1 makes the store dirty, and the save recreates the
    // whole file.
    store.setInt("Session", 2);
    EXPECT_TRUE(store.dirty());
    ASSERT_TRUE(saved(store));
    EXPECT_TRUE(std::filesystem::exists(file()));
    std::filesystem::remove(file());
    EXPECT_TRUE(saved(store)) << "second save without change";
    EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(StoredSettingsTest, AnUnwritableFolderIsSaidOnceAtOpenAndValuesWaitForALaterSave) {
    // A regular file where the settings folder should be: neither folder nor file can be made
    // (also as root, whom permissions do not stop).
    const std::filesystem::path blocker = folder() / "profile";
    // The temporary stream closes at the end of this statement, so the blocker is complete on disk
    // before the store opens.
    std::ofstream(blocker) << "in the way";
    // Must exist before the store, because the one expected line is logged while the store is
    // being constructed.
    LogCapture capture;
    StoredSettings store(file());
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0], "Stored settings: cannot write in the folder " +
                                      blocker.string() +
                                      " (Not a directory); playing on without saving");
    EXPECT_TRUE(store.savesFailing());
    store.setString("CountryPromo", "TR");
    // Each attempt stores a new value (absent to 0, then 1, then 2), so every save has a change to
    // write and really fails.
    for (int attempt = 0; attempt < 3; ++attempt) {
        store.setInt("attempt", attempt);
        EXPECT_FALSE(saved(store));
    }
    EXPECT_EQ(capture.lines().size(), 1u) << "failed saves are not logged again";
    EXPECT_TRUE(store.dirty());
    EXPECT_EQ(store.getString("CountryPromo"), "TR");
    // No value is set after this: the retry succeeds only if the failed saves left their changes
    // pending. It also has to create the folder.
    std::filesystem::remove(blocker);
    EXPECT_TRUE(saved(store)) << "retried";
    EXPECT_FALSE(store.savesFailing());
    StoredSettings reopened(file());
    EXPECT_EQ(reopened.getString("CountryPromo"), "TR");
    EXPECT_EQ(capture.lines().size(), 1u);
}

TEST_F(StoredSettingsTest, UnicodeKeysAndTextsRoundTrip) {
    // The s suffix keeps the full length: "embedded\0nul"s holds 12 characters, while a plain
    // literal converted to a string would stop after 8.
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"Kargo Bırakıldı", "Level Tamamlandı"},
        {"ğüşöçİı", "ĞÜŞÖÇ"},
        {"日本語のキー", "クレーン 🚚🏗️"},
        {"embedded\0nul"s, "text\0with nul"s},
    };
    {
        StoredSettings store(file());
        for (const auto& [key, text] : entries) {
            store.setString(key, text);
        }
        ASSERT_TRUE(saved(store));
    }
    StoredSettings store(file());
    for (const auto& [key, text] : entries) {
        SCOPED_TRACE(key);
        EXPECT_EQ(store.getString(key), text);
    }
    EXPECT_FALSE(store.hasKey("embedded")) << "keys are not cut at a nul";
}

TEST_F(StoredSettingsTest, EmptyPathKeepsValuesInMemoryOnly) {
    // Without a file a save still counts as successful and clears the dirty flag, so callers need
    // no special case.
    StoredSettings store;
    store.setInt("npa", 1);
    EXPECT_TRUE(store.file().empty());
    EXPECT_TRUE(saved(store));
    EXPECT_FALSE(store.dirty());
    EXPECT_EQ(store.getInt("npa"), 1);
}

} // namespace
} // namespace eng
