#include "platform/store/DataDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace eng {
namespace {

// Sets or unsets an environment variable and restores it afterwards.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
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
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(defaultDataDirectory(), c.expected);
    }
    EXPECT_STREQ(kSettingsFileName, "settings.sqlite");
}

} // namespace
} // namespace eng
