/*
 * Checks which folder is chosen for stored data under different environments, and whether a folder
 * can be written to. The first test changes variables of the whole process, so ScopedEnv puts them
 * back after each case; the second works on real paths inside a temporary folder.
 */
#include "platform/store/DataDirectory.h"
#include "platform/store/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace eng {
namespace {

// Sets or unsets an environment variable and restores it afterwards.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied before apply runs, since setenv may invalidate the pointer that
        // getenv returned. A variable that was unset leaves old_ empty, so the destructor unsets
        // it again.
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        apply(value);
    }
    ~ScopedEnv() { apply(old_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    void apply(const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name_, value->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    // Only the pointer is kept, so the name must outlive this object; the callers pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(DataDirectoryTest, FollowsXdgThenHomeThenWorkingFolder) {
    struct Case {
        const char* reason;
        std::optional<std::string> xdg;
        std::optional<std::string> home;
        std::filesystem::path expected;
    };
    const std::vector<Case> cases = {
        {"XDG wins", "/data/xdg", "/home/u", "/data/xdg/cranesim"},
        {"relative XDG is ignored", "rel/xdg", "/home/u", "/home/u/.local/share/cranesim"},
        {"empty XDG is ignored", "", "/home/u", "/home/u/.local/share/cranesim"},
        {"no XDG", std::nullopt, "/home/u", "/home/u/.local/share/cranesim"},
        {"neither", std::nullopt, std::nullopt, "./cranesim-data"},
        {"empty HOME", std::nullopt, "", "./cranesim-data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // Both objects live for one pass of the loop, so each case starts from the real
        // environment.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(defaultDataDirectory(), c.expected);
    }
    EXPECT_STREQ(kSettingsFileName, "settings.sqlite");
}

TEST(DataDirectoryTest, AFolderIsWritableOnlyWhenAFileCanBeMadeInIt) {
    const test::TempFolder temp;
    const std::filesystem::path plain = temp.path() / "plain";
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // checks.
    std::ofstream(plain) << "a regular file";
    std::filesystem::create_directories(temp.path() / "existing");
    struct Case {
        const char* reason;
        std::filesystem::path folder;
        std::string problem;
    };
    const std::vector<Case> cases = {
        {"an existing folder", temp.path() / "existing", ""},
        {"a missing folder is made", temp.path() / "new" / "deeper", ""},
        {"a regular file in the way of the folder", plain / "data", "Not a directory"},
        {"the folder is a regular file", plain, "Not a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        EXPECT_EQ(folderWriteProblem(c.folder), c.problem);
        // A usable folder must exist afterwards, even where two levels were missing, and hold no
        // trace of the trial write.
        if (c.problem.empty()) {
            EXPECT_TRUE(std::filesystem::is_directory(c.folder));
            EXPECT_TRUE(std::filesystem::is_empty(c.folder)) << "the check leaves nothing";
        }
    }
}

} // namespace
} // namespace eng
