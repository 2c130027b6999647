/*
 * Runs a pause, resume, pause cycle by frame count and checks what the notification centre then
 * holds. prepare() installs a recording centre that reads its time from a clock the scenario owns,
 * so update() can move a whole day between two frames. update() sends the engine its pause notices
 * and hands the outcome to finish(), which keeps the text that summary() reports. prepare() must
 * come first, as update() uses the server and the centre unchecked.
 */
#include "scenarios/RemindersRun.h"

#include "app/ServiceConfig.h"
#include "consent/Notify.h"
#include "platform/core/Engine.h"
#include "platform/notify/Notifications.h"
#include "platform/notify/RecordingNotificationCentre.h"
#include "scenarios/ServicesLaunch.h"
#include "servicesserver/ServicesServer.h"

#include <set>

namespace app {

namespace {

constexpr int kFirstPause = 60;
constexpr int kResume = 120;
constexpr int kSecondPause = 180;
// Compared by position in checkLadder(), so the centre must list the reminders soonest first. The
// size of 6 is checked there before an index reaches this array.
constexpr int kDays[] = {2, 4, 6, 8, 10, 15};

} // namespace

RemindersRun::RemindersRun()
    : clock_(std::make_shared<Clock::time_point>(std::chrono::sys_days(std::chrono::year_month_day(
          std::chrono::year(2030), std::chrono::month(3), std::chrono::day(1))))) {}
RemindersRun::~RemindersRun() = default;

void RemindersRun::prepare(eng::Engine& engine) {
    server_ = std::make_unique<services::ServicesServer>(services::ServicesServerOptions{});
    engine.web().services() = servicesUnder(server_->baseUrl());
    auto centre = std::make_unique<eng::RecordingNotificationCentre>();
    // The lambda holds its own share of the clock, so the time stays readable even if the centre
    // outlives the scenario.
    centre->now = [clock = clock_] { return *clock; };
    // Taken before the move below, which leaves the unique_ptr empty.
    centre_ = centre.get();
    eng::installNotificationCentre(engine, std::move(centre));
}

ScenarioStatus RemindersRun::update(eng::Engine& engine, eng::ScriptedInputSource&) {
    if (!server_->running()) {
        return finish("the reference server did not start: " + server_->error());
    }
    waitForReplies(engine);
    ++frame_;
    if (frame_ == kFirstPause) {
        if (engine.findObjectOfType<game::Notify>() == nullptr) {
            return finish("the first scene has no reminders component");
        }
        engine.notifyApplicationPause(true);
        if (centre_->pending().size() != 6) {
            return finish("the first pause did not schedule six reminders");
        }
    } else if (frame_ == kResume) {
        *clock_ += std::chrono::hours(24);
        engine.notifyApplicationPause(false);
        if (!centre_->pending().empty()) {
            return finish("coming back left reminders pending");
        }
    } else if (frame_ == kSecondPause) {
        *clock_ += std::chrono::hours(3);
        // The clock started at 1 March 2030 00:00 and has moved 24 h and 3 h, so this is 2 March
        // 03:00 and the first reminder must be due on 4 March 03:00. One timed from the first
        // pause would be due on 3 March 00:00 and fail the check.
        secondPause_ = *clock_;
        engine.notifyApplicationPause(true);
        return finish(checkLadder());
    }
    return ScenarioStatus::Running;
}

std::string RemindersRun::checkLadder() const {
    const auto& pending = centre_->pending();
    if (pending.size() != 6) {
        return "after pause, resume, pause " + std::to_string(pending.size()) +
               " reminders are pending, not one ladder of 6";
    }
    std::set<std::string> titles;
    for (std::size_t index = 0; index < pending.size(); ++index) {
        const auto& reminder = pending[index];
        if (reminder.dueAt() != secondPause_ + std::chrono::days(kDays[index])) {
            return "reminder " + std::to_string(index + 1) + " is not due " +
                   std::to_string(kDays[index]) + " days after the second pause";
        }
        if (reminder.notification.title.empty() || reminder.notification.text.empty()) {
            return "reminder " + std::to_string(index + 1) + " has no title or text";
        }
        // The set drops duplicates, so it reaches 6 entries when the titles all differ.
        titles.insert(reminder.notification.title);
    }
    return titles.size() == 6 ? std::string{} : "two reminders share a title";
}

ScenarioStatus RemindersRun::finish(std::string failure) {
    failure_ = std::move(failure);
    done_ = true;
    return failure_.empty() ? ScenarioStatus::Succeeded : ScenarioStatus::Failed;
}

std::string RemindersRun::summary(const eng::Engine&) const {
    if (!failure_.empty()) {
        return failure_;
    }
    return done_ ? "pause, resume, pause: one ladder of 6 pending, due 2 to 15 days after the "
                   "second pause"
                 : "not finished";
}

} // namespace app
