#pragma once

#include "platform/notify/NotificationCentre.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace eng {

// Local notifications on a Linux desktop. Where the session offers user timers (systemd-run,
// systemctl and notify-send on the PATH and a user bus), each notification becomes a
// transient timer "cranesim-reminder-<n>" that runs notify-send after its delay, also when
// the game is not running; cancelAll() stops only those timers. Elsewhere the desktop cannot
// show a notification later: one log line says so, and the pending notifications are kept
// in "reminders.json" in the data folder (title, text, due time in seconds since 1970), which
// cancelAll() removes. Programs run without a shell, each argument as it is.
class DesktopNotificationCentre : public NotificationCentre {
  public:
    static constexpr const char* kRecordFileName = "reminders.json";
    static constexpr const char* kUnitPrefix = "cranesim-reminder-";
    // Runs a program (argv[0] looked up on the PATH) to its end; true when it exited with 0.
    using ProgramRunner = std::function<bool(const std::vector<std::string>& argv)>;

    explicit DesktopNotificationCentre(std::filesystem::path dataFolder);
    // For tests: a runner in place of real programs and whether timers are on offer.
    DesktopNotificationCentre(std::filesystem::path dataFolder, ProgramRunner runner,
                              bool userTimers);

    void cancelAll() override;
    void schedule(const LocalNotification& notification) override;

    // Whether this session offers user timers, from the PATH and the user bus.
    static bool sessionHasUserTimers();
    static bool runProgram(const std::vector<std::string>& argv);

  private:
    struct Recorded {
        std::string title;
        std::string text;
        long long dueAt = 0;
    };
    bool scheduleTimer(const LocalNotification& notification);
    void record(const LocalNotification& notification);
    void writeRecord();

    std::filesystem::path recordFile_;
    ProgramRunner run_;
    bool userTimers_ = false;
    bool cannotDeliverLogged_ = false;
    bool cannotWriteLogged_ = false; // until a write succeeds
    int nextUnit_ = 1;
    std::vector<Recorded> recorded_;
};

} // namespace eng
