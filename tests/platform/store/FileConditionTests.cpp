/*
 * Checks what StoredSettings does with a settings file in various conditions: intact, foreign,
 * damaged, unreadable, locked or impossible to save. The table test makes a file for each row, and
 * checkCase opens it, saves twice and then inspects the disk and the log. The remaining tests need
 * something a row cannot express, such as another user's rights, a second connection that holds a
 * lock, or an obstacle that changes between saves. Throughout, a file that cannot be used must
 * survive with its bytes unchanged, and a repeated failure must not repeat its log line.
 */
#include "platform/log/Log.h"
#include "platform/store/RawDatabase.h"
#include "platform/store/StoredFileFixtures.h"
#include "platform/store/StoredSettings.h"
#include "platform/store/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace eng {
namespace {

using test::RawDatabase;

// What opening and then saving should do with a file.
enum class Expect {
    Read, // its values are read; a save writes into it
    SetAside, // defaults; the next save keeps the file aside (bytes intact) and writes a new one
    Kept, // defaults; the file is never written, nothing is set aside
};

// One row of the table. make gets a path whose parent folder exists but where nothing has been
// created yet, and it may put a folder there instead of a file.
struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    Expect expect;
    // A part of the one line logged when the file is opened (Read: no line).
    const char* logged = "";
    // Read: the file holds the values of writeStoredFile.
    bool holdsStored = true;
};

// A file of the store's own schema, changed by `sql` run on it.
std::function<void(const std::filesystem::path&)> storedThen(std::string sql) {
    // sql is captured by value because the function runs long after storedThen has returned. The
    // connection goes out of scope at the end of the lambda, before the store opens the file.
    return [sql](const std::filesystem::path& file) {
        test::writeStoredFile(file);
        RawDatabase db(file);
        ASSERT_EQ(db.exec(sql), "");
    };
}

// A file the store wrote, with its bytes changed by `damage`.
std::function<void(const std::filesystem::path&)>
storedBytes(std::function<void(std::string&)> damage, bool padding = false) {
    // padding is passed on to writeStoredFile; the rows that cut the file to half or to 4096 bytes
    // ask for it.
    return [damage, padding](const std::filesystem::path& file) {
        test::writeStoredFile(file, padding);
        std::string bytes = test::bytesOf(file);
        damage(bytes);
        test::writeBytes(file, bytes);
    };
}

bool hasOnlySingleLines(const LogCapture& capture) {
    for (const std::string& line : capture.lines()) {
        if (line.find_first_of("\r\n") != std::string::npos) {
            return false;
        }
    }
    return true;
}

// Opens the file `c` makes, checks what was read and logged, saves a new value and checks what
// became of the file.
void checkCase(const Case& c, const std::filesystem::path& file) {
    SCOPED_TRACE(c.name);
    std::filesystem::create_directories(file.parent_path());
    c.make(file);
    const std::string original = test::bytesOf(file);
    const std::filesystem::path journal = file.string() + "-journal";
    // Compared again after the saves, to show a folder that was replaced by a file or the reverse.
    const bool wasFolder = std::filesystem::is_directory(file);
    {
        // The capture starts before the store so that it catches the lines logged on opening. The
        // block ends the store before the files are inspected.
        LogCapture capture;
        StoredSettings store(file);
        if (c.expect == Expect::Read) {
            // The message is built only when the check fails, so lines()[0] is not reached while
            // the list is empty.
            EXPECT_TRUE(capture.lines().empty()) << capture.lines()[0];
            EXPECT_EQ(store.getInt("sayi"), c.holdsStored ? 5 : 0);
            EXPECT_EQ(store.getString("GameMode"), c.holdsStored ? "TimeMode" : "");
        } else {
            // Fatal, since the next check indexes the first line. It leaves only checkCase, so the
            // later rows still run.
            ASSERT_EQ(capture.lines().size(), 1u);
            EXPECT_NE(capture.lines()[0].find(c.logged), std::string::npos) << capture.lines()[0];
            EXPECT_FALSE(store.hasKey("sayi"));
        }
        store.setInt("after", 1);
        store.save();
        EXPECT_EQ(store.waitForSaves(), c.expect != Expect::Kept);
        // A second save shows that the first one settled the matter: it must not set a file aside
        // again or log the same cause again.
        store.setInt("after", 2);
        store.save();
        store.waitForSaves();
        // Setting a file aside logs one line of its own. The totals are 0 for Read, 1 + 1 = 2 for
        // SetAside and 1 for Kept.
        const std::size_t loggedBySaves = c.expect == Expect::SetAside ? 1u : 0u;
        EXPECT_EQ(capture.lines().size(), (c.expect == Expect::Read ? 0u : 1u) + loggedBySaves)
            << "each cause is logged once";
        EXPECT_TRUE(hasOnlySingleLines(capture));
    }
    // Collected after both saves, so a second file set aside by the later save would show up here.
    const std::vector<std::filesystem::path> aside = test::keptAside(file);
    LogCapture capture;
    switch (c.expect) {
    case Expect::Read: {
        EXPECT_TRUE(aside.empty());
        // A new store has to take its values from the disk, which proves that they were written
        // and not just held in memory.
        StoredSettings reopened(file);
        EXPECT_EQ(reopened.getInt("sayi"), c.holdsStored ? 5 : 0) << "the old values stay";
        EXPECT_EQ(reopened.getInt("after"), 2) << "the saved value reads back";
        break;
    }
    case Expect::SetAside: {
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(test::bytesOf(aside[0]), original) << "the old file is kept as it was";
        // SQLite pairs a journal with a database by name, so one left from the old file could be
        // rolled back into the new one. The row with a leftover journal tests this.
        EXPECT_FALSE(std::filesystem::exists(journal)) << "a journal beside the new file";
        StoredSettings reopened(file);
        EXPECT_TRUE(capture.lines().empty());
        EXPECT_EQ(reopened.getInt("after"), 2);
        break;
    }
    case Expect::Kept:
        EXPECT_TRUE(aside.empty());
        EXPECT_EQ(std::filesystem::is_directory(file), wasFolder);
        EXPECT_EQ(test::bytesOf(file), original) << "the file was written";
        break;
    }
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".new")) << "no leftover";
}

class FileConditionTest : public ::testing::Test {
  protected:
    // A fresh folder for every case.
    std::filesystem::path nextFile() {
        // Gives .../1/settings.sqlite, then .../2/settings.sqlite and so on. Only the path is
        // made; callers create the folder, or leave it missing on purpose.
        return folder_.path() / std::to_string(++count_) / "settings.sqlite";
    }

  private:
    test::TempFolder folder_;
    // GoogleTest builds a new fixture object for each test, so the count restarts at 0 in a new
    // temporary folder.
    int count_ = 0;
};

TEST_F(FileConditionTest, EachKindOfFileIsReadKeptOrSetAside) {
    const auto replaceAll = [](std::string from, std::string to) {
        return [from, to](std::string& bytes) {
            // Without this check, a fixture that no longer contains the text would pass through
            // unchanged and the row would test an intact file.
            ASSERT_NE(bytes.find(from), std::string::npos) << "the fixture finds no " << from;
            for (std::size_t at = bytes.find(from); at != std::string::npos;
                 at = bytes.find(from, at + 1)) {
                // The replacement used below is as long as the text it replaces. A different
                // length would shift the bytes after it and damage the database in another way.
                bytes.replace(at, from.size(), to);
            }
        };
    };
    // SQLite stores a table's type, name and table name back to back, which is why the flipped bit
    // row searches for "tablesettingssettings". Both bit rows differ from the real name in one
    // bit: 's' is 0x73, 'S' is 0x53 and 'r' is 0x72. Names that differ only in letter case are the
    // same to SQL, so the first is still read while 'settingr' is foreign.
    const std::vector<Case> cases = {
        {"the store's own file",
         [](const std::filesystem::path& file) { test::writeStoredFile(file); }, Expect::Read},
        {"an empty file (an empty database)",
         [](const std::filesystem::path& file) { test::writeBytes(file, ""); }, Expect::Read, "",
         false},
        {"table and columns named in another letter case",
         [](const std::filesystem::path& file) {
             RawDatabase db(file);
             // Holds the same two values as the fixture, so the checks for Read apply unchanged.
             // Each value sits in the column for its kind: 5 as an integer with kind 0, 'TimeMode'
             // as text with kind 2.
             ASSERT_EQ(db.exec("CREATE TABLE Settings(KEY TEXT PRIMARY KEY NOT NULL, Kind "
                               "integer NOT NULL, int_value INTEGER, REAL_VALUE REAL, text_value "
                               "TEXT); INSERT INTO Settings VALUES('sayi', 0, 5, NULL, NULL), "
                               "('GameMode', 2, NULL, NULL, 'TimeMode'); PRAGMA user_version=1"),
                       "");
         },
         Expect::Read},
        {"one flipped bit turns the table's name to upper case",
         storedBytes(replaceAll("tablesettingssettings", "tableSettingssettings")), Expect::Read},
        {"a foreign table: a flipped bit in the name",
         storedThen("ALTER TABLE settings RENAME TO settingr"), Expect::SetAside,
         "unexpected table 'settingr'"},
        {"an extra NOT NULL column",
         storedThen("ALTER TABLE settings ADD COLUMN owner TEXT NOT NULL DEFAULT 'x'"),
         Expect::SetAside, "unexpected column 'owner'"},
        {"a trigger",
         storedThen("CREATE TRIGGER refuse BEFORE INSERT ON settings BEGIN SELECT "
                    "RAISE(ABORT, 'no'); END"),
         Expect::SetAside, "unexpected trigger 'refuse'"},
        {"a view", storedThen("CREATE VIEW everything AS SELECT * FROM settings"), Expect::SetAside,
         "unexpected view 'everything'"},
        {"a newer schema version", storedThen("PRAGMA user_version=2"), Expect::SetAside,
         "schema version 2 is newer than 1"},
        {"a newer SQLite file format, which SQLite would only open read-only",
         storedBytes([](std::string& bytes) { bytes[18] = 3; }), Expect::SetAside,
         "file format version 3 is newer than 2"},
        {"a row of an unknown kind", storedThen("UPDATE settings SET kind = 7 WHERE key = 'sayi'"),
         Expect::SetAside, "unexpected row"},
        {"random bytes",
         [](const std::filesystem::path& file) {
             // The standard fixes the output of this generator for a given seed, so each run tests
             // the same bytes.
             std::mt19937 random(42);
             std::string bytes(10000, '\0');
             for (char& byte : bytes) {
                 byte = static_cast<char>(random());
             }
             test::writeBytes(file, bytes);
         },
         Expect::SetAside, "not a database"},
        {"a damaged file with a leftover journal",
         [](const std::filesystem::path& file) {
             test::writeBytes(file, "not a database");
             test::writeBytes(file.string() + "-journal", "the journal of the damaged file");
         },
         Expect::SetAside, "not a database"},
        {"plain text",
         [](const std::filesystem::path& file) { test::writeBytes(file, "chkSounds=true\n"); },
         Expect::SetAside, "cannot read"},
        {"truncated to half", storedBytes([](std::string& b) { b.resize(b.size() / 2); }, true),
         Expect::SetAside, "starting from defaults"},
        {"truncated to its first page", storedBytes([](std::string& b) { b.resize(4096); }, true),
         Expect::SetAside, "starting from defaults"},
        {"truncated inside the header", storedBytes([](std::string& b) { b.resize(60); }),
         Expect::SetAside, "starting from defaults"},
        {"a folder where the file should be",
         [](const std::filesystem::path& file) { std::filesystem::create_directory(file); },
         Expect::Kept, "keeping it as it is"},
    };
    for (const Case& c : cases) {
        // Each row gets its own folder, so journals and files set aside by one row are not counted
        // in the next.
        checkCase(c, nextFile());
    }
}

// Opens a file its user may not read, as an unprivileged user: in a child that drops root's
// rights when the tests run as root (root reads any file). The child's exit code says what
// failed: 0 none, 1 values were read, 2 the log line, 3 a save claimed success, 4 no rights.
int openWithoutReadPermission(const std::filesystem::path& file) {
    const bool root = ::geteuid() == 0;
    // child is 0 both in the forked process and when no fork was needed, so an ordinary user runs
    // the steps below in the test process itself.
    const pid_t child = root ? ::fork() : 0;
    if (child > 0) {
        int status = 0;
        ::waitpid(child, &status, 0);
        // 5 stands for a child that did not exit normally, for example one ended by a signal.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 5;
    }
    // The forked child must not return into the test runner, where it would carry on with the
    // remaining tests. _exit also skips the exit handlers and stream buffers copied from the
    // parent.
    const auto finish = [root](int code) {
        if (root) {
            ::_exit(code);
        }
        return code;
    };
    constexpr uid_t kNobody = 65534;
    // The group has to go first: once the user is no longer root, setgid would be refused.
    if (root && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
        return finish(4);
    }
    LogCapture capture;
    // Opened only after the rights are dropped, because permission is checked when a file is
    // opened.
    StoredSettings store(file);
    if (store.hasKey("sayi")) {
        return finish(1);
    }
    if (capture.lines().size() != 1 ||
        capture.lines()[0].find("keeping it as it is") == std::string::npos) {
        return finish(2);
    }
    store.setInt("after", 1);
    store.save();
    return finish(store.waitForSaves() ? 3 : 0);
}

TEST_F(FileConditionTest, AFileWithoutReadPermissionIsKept) {
    const std::filesystem::path file = nextFile();
    std::filesystem::create_directories(file.parent_path());
    test::writeStoredFile(file);
    // Read before chmod takes away the permission; the mode is restored further down so that the
    // bytes can be compared.
    const std::string original = test::bytesOf(file);
    ::chmod(file.c_str(), 0);
    const int failed = openWithoutReadPermission(file);
    if (failed == 4) {
        GTEST_SKIP() << "running as root without the right to become another user, so no "
                        "file is unreadable; the folder row of EachKindOfFileIsReadKeptOrSetAside "
                        "covers unreadable files";
    }
    EXPECT_EQ(failed, 0) << "see openWithoutReadPermission for the code";
    ::chmod(file.c_str(), 0600);
    EXPECT_EQ(test::bytesOf(file), original);
    EXPECT_TRUE(test::keptAside(file).empty());
}

TEST_F(FileConditionTest, ALockedFileIsReadAgainAndNeverReplaced) {
    const std::filesystem::path file = nextFile();
    std::filesystem::create_directories(file.parent_path());
    test::writeStoredFile(file);
    // Keeps the inode number, which stays the same when a file is written in place and changes
    // when a new file is renamed over it.
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    // Outlives the store, so anything logged while the store closes is counted too.
    LogCapture capture;
    {
        // Another program in the middle of a write: it holds the lock and has a journal.
        auto other = std::make_unique<RawDatabase>(file);
        // The exclusive transaction keeps other connections from reading, and the update, not yet
        // committed, creates the journal checked below.
        ASSERT_EQ(other->exec("BEGIN EXCLUSIVE; UPDATE settings SET int_value = 6 WHERE key = "
                              "'sayi'"),
                  "");
        const std::filesystem::path journal = file.string() + "-journal";
        ASSERT_TRUE(std::filesystem::exists(journal));
        StoredSettings store(file);
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_NE(capture.lines()[0].find("is locked by another program"), std::string::npos);
        EXPECT_FALSE(store.hasKey("sayi"));

        // Changes while the file is locked win over what the file holds.
        store.setString("GameMode", "FreeMode");
        store.setInt("after", 1);
        store.save();
        EXPECT_FALSE(store.waitForSaves()) << "nothing is written while the file is locked";
        EXPECT_FALSE(store.hasKey("sayi"));

        EXPECT_TRUE(std::filesystem::exists(journal)) << "the other program's journal is gone";
        // Commit and close come before the retry, so the store then finds 6, the other program's
        // value, where the fixture wrote 5.
        ASSERT_EQ(other->exec("COMMIT"), "");
        other.reset();
        // Nothing was set since the failed save, so this one must still hold the earlier changes.
        // They are laid over the values now read: 'GameMode' becomes FreeMode, while 'sayi', which
        // was not touched, stays 6.
        store.save();
        EXPECT_TRUE(store.waitForSaves());
        EXPECT_EQ(store.getInt("sayi"), 6) << "read again once the lock was gone";
        EXPECT_EQ(store.getString("GameMode"), "FreeMode");
    }
    EXPECT_EQ(capture.lines().size(), 1u) << "the retries log nothing";
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
    EXPECT_TRUE(test::keptAside(file).empty());
    StoredSettings reopened(file);
    EXPECT_EQ(reopened.getInt("sayi"), 6);
    EXPECT_EQ(reopened.getString("GameMode"), "FreeMode");
    EXPECT_EQ(reopened.getInt("after"), 1);
}

TEST_F(FileConditionTest, AFailingSaveSaysSoOncePerCause) {
    const std::filesystem::path file = nextFile();
    const std::filesystem::path folder = file.parent_path();
    StoredSettings store(file);
    // Clears the way for the obstacle below. A missing folder is no error here, but remove throws
    // if opening the store left something inside.
    std::filesystem::remove(folder);
    LogCapture capture;
    const auto saveTimes = [&](int times) {
        for (int i = 0; i < times; ++i) {
            // Raises the value each time so that every save has a change to write. The result of
            // the wait is ignored, as only the log lines count here.
            store.setInt("attempt", store.getInt("attempt") + 1);
            store.save();
            store.waitForSaves();
        }
    };
    test::writeBytes(folder, "a file where the folder should be");
    saveTimes(3);
    EXPECT_EQ(capture.lines().size(), 1u);
    std::filesystem::remove(folder);
    // The second cause: the parent folder is usable again, but a folder now occupies the path of
    // the file itself.
    std::filesystem::create_directories(file);
    saveTimes(3);
    ASSERT_EQ(capture.lines().size(), 2u) << "a new cause is logged";
    // With the obstacle gone the save can succeed, and the count must stay at 2.
    std::filesystem::remove(file);
    saveTimes(1);
    EXPECT_EQ(capture.lines().size(), 2u) << "a save that works logs nothing";
    std::filesystem::create_directories(file.string() + ".new");
    std::filesystem::remove(file);
    saveTimes(2);
    EXPECT_EQ(capture.lines().size(), 2u);
    for (const std::string& line : capture.lines()) {
        // rfind with position 0 can match only at the start, so this checks the prefix of the
        // line.
        EXPECT_EQ(line.rfind("Stored settings: cannot save ", 0), 0u) << line;
    }
}

TEST_F(FileConditionTest, LogLinesStayOnOneLine) {
    // The folder name carries a line feed, a carriage return and a control byte, since the path
    // becomes part of the log line. Each must appear as a backslash, an x and two hex digits, so
    // the line feed reads \x0a.
    const std::filesystem::path file =
        nextFile().parent_path() / "two\nlines\r\x01" / "settings.sqlite";
    std::filesystem::create_directories(file.parent_path());
    test::writeBytes(file, "not a database");
    LogCapture capture;
    StoredSettings store(file);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_TRUE(hasOnlySingleLines(capture));
    EXPECT_NE(capture.lines()[0].find("two\\x0alines\\x0d\\x01"), std::string::npos)
        << capture.lines()[0];
}

} // namespace
} // namespace eng
