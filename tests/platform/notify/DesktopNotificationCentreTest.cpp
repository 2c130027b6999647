#include "platform/notify/DesktopNotificationCentre.h"
#include "support/SceneFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace eng::test {
namespace {

class DesktopCentre : public ::testing::Test {
  public:
    // The folder is removed before and after each test, so leftovers of a run that was cut short
    // cannot be mistaken for a new record.
    DesktopCentre() { std::filesystem::remove_all(folder); }
    ~DesktopCentre() override { std::filesystem::remove_all(folder); }

    // The runner captures this fixture by pointer, so the returned centre must not outlive it.
    DesktopNotificationCentre centre(bool userTimers, bool programsSucceed = true) {
        return DesktopNotificationCentre(
            folder,
            [this, programsSucceed](const std::vector<std::string>& argv) {
                runs.push_back(argv);
                return programsSucceed;
            },
            userTimers);
    }
    static LocalNotification reminder(std::string title, int days) {
        LocalNotification notification;
        notification.title = std::move(title);
        // The leading dash checks that the text is passed as plain text and not read as an option.
        notification.text = "-text";
        notification.delay = std::chrono::days(days);
        return notification;
    }
    nlohmann::json record() const {
        std::ifstream in(folder / DesktopNotificationCentre::kRecordFileName);
        // With exceptions off, a missing or malformed file gives a discarded value, which then
        // fails the is_array check instead of throwing.
        return nlohmann::json::parse(in, nullptr, false);
    }

    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("cranesim-notify-" + std::to_string(::getpid()));
    std::vector<std::vector<std::string>> runs;
    LogCapture log;
};

TEST_F(DesktopCentre, UserTimersRunNotifySendLaterAndCancelOnlyOurUnits) {
    DesktopNotificationCentre desktop = centre(true);
    desktop.schedule(reminder("--help", 2));
    desktop.schedule(reminder("Second", 4));
    desktop.cancelAll();
    ASSERT_EQ(runs.size(), 3u);
    // Two days are 2 * 86400 = 172800 seconds. The "--" before the title ends the options, so a
    // title of "--help" is shown rather than obeyed.
    const std::vector<std::string> first{"systemd-run",
                                         "--user",
                                         "--quiet",
                                         "--collect",
                                         "--unit=cranesim-reminder-1",
                                         "--on-active=172800s",
                                         "notify-send",
                                         "--app-name=cranesim",
                                         "--icon=cranesim",
                                         "--",
                                         "--help",
                                         "-text"};
    EXPECT_EQ(runs[0], first);
    EXPECT_EQ(runs[1][4], "--unit=cranesim-reminder-2");
    EXPECT_EQ(runs[1][5], "--on-active=345600s");
    // The pattern carries the same prefix as the unit names above, which keeps the stop command
    // away from the user's other timers.
    const std::vector<std::string> cancel{"systemctl", "--user", "--quiet", "stop",
                                          "cranesim-reminder-*.timer"};
    EXPECT_EQ(runs[2], cancel);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(std::filesystem::exists(folder / DesktopNotificationCentre::kRecordFileName));
}

TEST_F(DesktopCentre, WithoutTimersOneLogLineAndARecordThatCancelRemoves) {
    // Having no timers and having timers that fail must end in the same fallback.
    for (bool userTimers : {false, true}) {
        SCOPED_TRACE(userTimers ? "timers fail" : "no timers");
        // The capture belongs to the fixture and lives through both rounds, so the first round's
        // line has to go before counting again.
        log.clear();
        DesktopNotificationCentre desktop = centre(userTimers, false);
        const auto before = std::chrono::system_clock::now();
        desktop.schedule(reminder("One", 2));
        desktop.schedule(reminder("Two", 15));
        // Two reminders were scheduled, so the line is logged once per centre and not once per
        // reminder.
        EXPECT_EQ(log.lines().size(), 1u);
        const nlohmann::json list = record();
        ASSERT_TRUE(list.is_array());
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[1]["title"], "Two");
        const long long expected = std::chrono::duration_cast<std::chrono::seconds>(
                                       (before + std::chrono::days(15)).time_since_epoch())
                                       .count();
        // The clock was read just before scheduling, so the stored time may be slightly later;
        // five seconds allow for a slow machine.
        EXPECT_NEAR(list[1]["dueAt"].get<long long>(), expected, 5);
        desktop.cancelAll();
        EXPECT_FALSE(std::filesystem::exists(folder / DesktopNotificationCentre::kRecordFileName));
    }
}

} // namespace
} // namespace eng::test
