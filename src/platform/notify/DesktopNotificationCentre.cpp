/*
 * Delivers reminders after a delay, even once the game has ended, by asking systemd for user
 * timers that run notify-send. When timers are unavailable or one cannot be started, the reminder
 * goes into a JSON record file instead. Scheduling tries the timer first and records only on
 * failure; cancelling clears both. Commands go through a replaceable runner, whose result decides
 * between the two ways.
 */
#include "platform/notify/DesktopNotificationCentre.h"

#include "platform/log/EscapedText.h"
#include "platform/log/Log.h"

#include <nlohmann/json.hpp>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

extern char** environ;

namespace eng {

namespace {

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (path == nullptr) {
        return false;
    }
    std::stringstream folders(path);
    std::string folder;
    std::error_code error;
    while (std::getline(folders, folder, ':')) {
        // The error argument makes a folder that cannot be examined count as a miss instead of
        // throwing.
        if (!folder.empty() && std::filesystem::is_regular_file(folder + "/" + program, error)) {
            return true;
        }
    }
    return false;
}

} // namespace

DesktopNotificationCentre::DesktopNotificationCentre(std::filesystem::path dataFolder)
    : DesktopNotificationCentre(std::move(dataFolder), runProgram, sessionHasUserTimers()) {}

DesktopNotificationCentre::DesktopNotificationCentre(std::filesystem::path dataFolder,
                                                     ProgramRunner runner, bool userTimers)
    : recordFile_(std::move(dataFolder) / kRecordFileName), run_(std::move(runner)),
      userTimers_(userTimers) {}

void DesktopNotificationCentre::cancelAll() {
    if (userTimers_) {
        // The pattern stops timers by name, so it also reaches those started by an earlier run.
        // runProgram uses no shell, so systemctl itself expands the star.
        run_({"systemctl", "--user", "--quiet", "stop", std::string(kUnitPrefix) + "*.timer"});
    }
    // Numbering may restart only because the timers holding the old names were stopped just above.
    nextUnit_ = 1;
    recorded_.clear();
    std::error_code error;
    std::filesystem::remove(recordFile_, error);
}

void DesktopNotificationCentre::schedule(const LocalNotification& notification) {
    if (!userTimers_ || !scheduleTimer(notification)) {
        record(notification);
    }
}

bool DesktopNotificationCentre::scheduleTimer(const LocalNotification& notification) {
    // The number is used up even if the start fails, so the next reminder gets a fresh name.
    const std::string unit = kUnitPrefix + std::to_string(nextUnit_++);
    // The delay's count is passed as seconds: 3600 becomes --on-active=3600s. The "--" ends
    // notify-send's options, so a title that starts with a dash is still shown as text.
    return run_({"systemd-run", "--user", "--quiet", "--collect", "--unit=" + unit,
                 "--on-active=" + std::to_string(notification.delay.count()) + "s", "notify-send",
                 "--app-name=cranesim", "--icon=cranesim", "--", notification.title,
                 notification.text});
}

void DesktopNotificationCentre::record(const LocalNotification& notification) {
    if (!cannotDeliverLogged_) {
        cannotDeliverLogged_ = true;
        logLine("Notifications: this desktop cannot show reminders later (no user timers); "
                "the pending ones are kept in " +
                escapedForLog(recordFile_.string(), 200));
    }
    // Stored as a point in time, since a delay would mean nothing without the moment it was
    // counted from.
    const auto due = std::chrono::system_clock::now() + notification.delay;
    recorded_.push_back(
        {notification.title, notification.text,
         std::chrono::duration_cast<std::chrono::seconds>(due.time_since_epoch()).count()});
    writeRecord();
}

void DesktopNotificationCentre::writeRecord() {
    nlohmann::json list = nlohmann::json::array();
    for (const Recorded& entry : recorded_) {
        list.push_back({{"title", entry.title}, {"text", entry.text}, {"dueAt", entry.dueAt}});
    }
    std::error_code error;
    std::filesystem::create_directories(recordFile_.parent_path(), error);
    // The file is rewritten whole from recorded_ each time, so it holds one complete JSON array.
    std::ofstream out(recordFile_, std::ios::trunc);
    out << list.dump(2) << '\n';
    // A failed open also leaves the stream in a failed state, so this test covers it. A success
    // clears the flag, so a later failure is logged again, while repeated failures in a row give
    // one warning.
    if (out) {
        cannotWriteLogged_ = false;
    } else if (!cannotWriteLogged_) {
        cannotWriteLogged_ = true;
        logWarning("Notifications: cannot write " + escapedForLog(recordFile_.string(), 200));
    }
}

bool DesktopNotificationCentre::sessionHasUserTimers() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    return runtime != nullptr && *runtime != '\0' &&
           std::filesystem::exists(std::filesystem::path(runtime) / "bus", error) &&
           onPath("systemd-run") && onPath("systemctl") && onPath("notify-send");
}

// Runs a program and waits for it to end, so the caller blocks meanwhile. argv must not be empty,
// as its first entry names the program.
bool DesktopNotificationCentre::runProgram(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& arg : argv) {
        // The pointers borrow from argv, which outlives the call; the cast only suits the
        // signature of posix_spawnp, which does not change the strings.
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, args[0], nullptr, nullptr, args.data(), environ) != 0) {
        return false;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        // A signal can interrupt the wait; stopping then would leave the child unreaped.
        if (errno != EINTR) {
            return false;
        }
    }
    // A program killed by a signal counts as failed too, which makes schedule fall back to the
    // record.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace eng
