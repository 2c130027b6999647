/*
 * Checks that web addresses are filtered before being opened, that quality levels stop at both
 * ends, and that seeded random integers repeat.
 */
#include "platform/core/Application.h"
#include "platform/core/QualitySettings.h"
#include "platform/core/RandomSource.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(ApplicationTest, OpensOnlyWebAddresses) {
    struct Case {
        const char* url;
        bool opened;
    };
    // The scheme is matched without regard to case. An address with nothing after the scheme, with
    // a blank or a line break in it, or with text before the scheme is refused.
    const std::vector<Case> cases{
        {"https://example.org/game", true},
        {"HTTP://example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {"-e https://example.org", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        Application application;
        std::string handed;
        // Takes the place of the real opener, so handed stays empty when an address is refused
        // before reaching it.
        application.urlOpener = [&](const std::string& url) {
            handed = url;
            return true;
        };
        LogCapture log;
        EXPECT_EQ(application.openUrl(c.url), c.opened);
        EXPECT_EQ(handed.empty(), !c.opened);
        EXPECT_EQ(log.lines().size(), c.opened ? 0u : 1u);
    }
}

TEST(QualitySettingsTest, StepsStopAtTheEnds) {
    QualitySettings quality({"Low", "Medium", "High"}, 1);
    quality.increaseLevel();
    quality.increaseLevel();
    EXPECT_EQ(quality.levelName(), "High");
    // -5 is brought up to 0, and stepping down from there changes nothing.
    quality.setLevel(-5);
    quality.decreaseLevel();
    EXPECT_EQ(quality.level(), 0);
    EXPECT_EQ(quality.levelName(), "Low");
}

TEST(RandomSourceTest, SeededIntegersRepeatAndStayInRange) {
    RandomSource a(42);
    RandomSource b(42);
    for (int i = 0; i < 100; ++i) {
        const int value = a.range(0, 4);
        EXPECT_EQ(value, b.range(0, 4));
        EXPECT_GE(value, 0);
        EXPECT_LT(value, 4);
    }
    // The upper bound is normally excluded, yet equal bounds give that bound.
    EXPECT_EQ(a.range(3, 3), 3);
}

} // namespace
} // namespace eng
