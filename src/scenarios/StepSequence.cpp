/*
 * Plays a list of steps one at a time: an update runs the current step once, and its answer
 * decides whether to stay, move on or fail. The position in the list and the step's start time
 * carry over between calls. A recorded failure is final, and later calls return it without running
 * a step.
 */
#include "scenarios/StepSequence.h"

#include "platform/core/Engine.h"
#include "platform/log/Log.h"

#include <cstdio>
#include <utility>

namespace app {

void StepSequence::add(std::string description, float timeLimitSeconds, Step step) {
    steps_.push_back({std::move(description), timeLimitSeconds, std::move(step)});
}

std::string StepSequence::unfinished() const {
    if (!failure_.empty()) {
        return failure_;
    }
    if (stepsDone() < stepCount()) {
        return "stopped at: " + std::string(currentStep());
    }
    return {};
}

std::string_view StepSequence::currentStep() const {
    return current_ < stepCount()
               ? std::string_view(steps_[static_cast<std::size_t>(current_)].description)
               : std::string_view();
}

ScenarioStatus StepSequence::update(eng::Engine& engine, ScriptedPlayer& player) {
    if (!failure_.empty()) {
        return ScenarioStatus::Failed;
    }
    if (current_ >= stepCount()) {
        return ScenarioStatus::Succeeded;
    }
    Entry& step = steps_[static_cast<std::size_t>(current_)];
    const double now = engine.time().time();
    if (!started_) {
        started_ = true;
        startTime_ = now;
        frames_ = 0;
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "%.1f", now);
        eng::logLine("scenario: " + step.description + " (at " + stamp + " s)");
    }
    // Subtracted as doubles before narrowing, so a long game time does not cost precision.
    const float elapsed = static_cast<float>(now - startTime_);
    StepFrame frame{engine, player, elapsed, frames_++, reason_};
    const StepStatus status = step.run(frame);
    if (status == StepStatus::Failed) {
        failure_ = step.description + ": " + reason_;
        return ScenarioStatus::Failed;
    }
    if (status == StepStatus::Done) {
        ++current_;
        // The next step takes its start time on the next update, so no two steps share a frame.
        started_ = false;
        return current_ >= stepCount() ? ScenarioStatus::Succeeded : ScenarioStatus::Running;
    }
    // Tested after the step ran, so a step that finishes on the very frame that passes its limit
    // still counts.
    if (elapsed > step.timeLimit) {
        failure_ = step.description + ": not done within " +
                   std::to_string(static_cast<int>(step.timeLimit)) + " s" +
                   (reason_.empty() ? std::string() : " (" + reason_ + ")");
        return ScenarioStatus::Failed;
    }
    return ScenarioStatus::Running;
}

} // namespace app
