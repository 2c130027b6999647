/*
 * Plays the timed round through mission_ and checks the clock on screen against what the mission
 * is doing. Each frame the mission moves first, then watchClock compares the shown value with the
 * last one and tracks whether the clock stands, runs or is waiting for a bonus. Once the results
 * panel is found, checkResults takes over and compares the panel with the deliveries, bonuses and
 * clock starts counted on the way. A failure of the mission itself is passed on without setting
 * failure_, so summary looks in both places.
 */
#include "scenarios/ForkliftTimed.h"

#include "platform/core/Engine.h"
#include "platform/ui/Text.h"
#include "scenes/forklift/ForkliftParts.h"
#include "scenes/forklift/ForkliftScene.h"
#include "scenes/menu/MenuScene.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace app {

namespace {

namespace names = scenes::forklift;
using Phase = ForkliftMission::Phase;

// The text of a named widget, or null when it is not shown.
const std::string* shownText(eng::Engine& engine, const char* name) {
    eng::GameObject* object = engine.find(name);
    const eng::Text* text = object != nullptr ? object->getComponent<eng::Text>() : nullptr;
    // Points into the component's own string, so it is meant for use within the same frame.
    return text != nullptr && text->isActiveAndEnabled() ? &text->text : nullptr;
}

// A number shown as "1,234.50"; NaN when it is not one.
float parseShown(const std::string& text) {
    std::string digits;
    for (char c : text) {
        if (c != ',') {
            digits.push_back(c);
        }
    }
    char* end = nullptr;
    const float value = std::strtof(digits.c_str(), &end);
    // Accepts the text only if something was read and nothing is left over: "12 s" stops at the
    // space and gives NaN, as does an empty text.
    return end != digits.c_str() && *end == '\0' ? value : NAN;
}

} // namespace

ForkliftTimed::ForkliftTimed() : mission_(scenes::menu_buttons::kTimed, kDeliveries, true) {}

ScenarioStatus ForkliftTimed::fail(std::string why) {
    failure_ = std::move(why);
    return ScenarioStatus::Failed;
}

ScenarioStatus ForkliftTimed::update(eng::Engine& engine, eng::ScriptedInputSource& input) {
    const ScenarioStatus played = mission_.update(engine, input);
    if (played == ScenarioStatus::Failed) {
        return played;
    }
    // Relies on the order of Phase, where Menu, ModeChoice and WaitForLevel come first; the clock
    // is not looked for until they are past.
    if (mission_.phase() <= Phase::WaitForLevel) {
        return ScenarioStatus::Running;
    }
    return watchClock(engine);
}

ScenarioStatus ForkliftTimed::watchClock(eng::Engine& engine) {
    eng::GameObject* results = engine.find(names::kResultsPanel);
    if (results != nullptr) {
        return checkResults(engine);
    }
    const std::string* clockText = shownText(engine, names::kClockText);
    if (clockText == nullptr) {
        return fail("no clock on screen in timed mode");
    }
    const float shown = parseShown(*clockText);
    if (std::isnan(shown)) {
        return ScenarioStatus::Running; // not written yet in the level's first frame
    }
    if (!levelSeen_) {
        levelSeen_ = true;
        // The first readable value is the baseline for both the standing check and the
        // frame-to-frame check.
        standing_ = lastShown_ = shown;
        if (std::abs(shown - scenes::kForkliftTimerStart) > 1e-3f) {
            return fail("the clock starts at " + *clockText);
        }
        return ScenarioStatus::Running;
    }

    const Phase phase = mission_.phase();
    // The flag makes a lift that lasts many frames count once; it is set again only after the
    // cargo count has gone up.
    if (phase == Phase::Lift && !cargoOnFork_) {
        cargoOnFork_ = true;
        ++lifts_;
    }
    const std::string* countText = shownText(engine, names::kCargoCount);
    // A missing count text gives -1, which cannot pass for a new delivery.
    const int count = countText != nullptr ? std::atoi(countText->c_str()) : -1;
    if (count > countSeen_) {
        cargoOnFork_ = false; // counted, and gone from the marker or the fork
        // The clock stops with the bonus on the value it had (its text follows
        // within a frame, as it shows the previous frame's value).
        countSeen_ = count;
        bonusBase_ = lastShown_;
        bonusFrames_ = 0;
        running_ = false;
    }
    // BackOut and AwaitCount are left out, because there the cargo is already set down but may not
    // be counted yet.
    const bool carrying = cargoOnFork_ && (phase == Phase::Lift || phase == Phase::ToMarker ||
                                           phase == Phase::Lower || phase == Phase::Holding);
    if (bonusFrames_ >= 0) {
        // A rise of more than one second is taken as the bonus arriving. If the clock showed 41.20
        // when the count went up, the new value must lie within 0.1 of 71.20.
        if (shown > bonusBase_ + 1.f) {
            if (std::abs(shown - (bonusBase_ + kBonus)) > 0.1f) {
                char why[120];
                std::snprintf(why, sizeof why, "delivery %d: the clock went from %.2f to %.2f",
                              countSeen_, bonusBase_, shown);
                return fail(why);
            }
            ++bonusesSeen_;
            bonusFrames_ = -1;
            standing_ = shown;
        } else if (++bonusFrames_ > 2) {
            return fail("delivery " + std::to_string(countSeen_) + " added no bonus time");
        }
    } else if (!running_ && shown != standing_) {
        // ToCargo is allowed as well, since the clock can start when the fork reaches the cargo,
        // before the mission enters Lift.
        if (!carrying && phase != Phase::ToCargo) {
            return fail("the clock ran with no cargo carried: " + *clockText);
        }
        running_ = shown < standing_; // the fork has just taken the cargo
        if (!running_) {
            return fail("the clock went up without a delivery: " + *clockText);
        }
        ++pickUpsSeen_;
    } else if (running_ && carrying && phase != Phase::Holding && shown >= lastShown_ &&
               engine.time().deltaTime() > 0.f) {
        return fail("the clock stood still while the cargo was carried: " + *clockText);
    }
    // Checked after the transitions above, so a clock that starts in this very frame already
    // counts as running.
    if (carrying && !running_ && bonusFrames_ < 0) {
        return fail("the cargo is on the fork but the clock does not run");
    }
    lastShown_ = shown;
    return ScenarioStatus::Running;
}

ScenarioStatus ForkliftTimed::checkResults(eng::Engine& engine) {
    if (mission_.phase() != Phase::Holding) {
        return fail("the results panel showed before the last cargo was held");
    }
    // The clock's text shows the previous frame's value: read it once the game is paused.
    if (engine.time().timeScale() != 0.f) {
        return fail("the results panel shows but the game is not paused");
    }
    // The first two calls in the paused state only wait; the third reads the texts, by when they
    // have caught up.
    if (++pausedFrames_ < 3) {
        return ScenarioStatus::Running;
    }
    const std::string* clockText = shownText(engine, names::kClockText);
    const std::string* collected = shownText(engine, names::kCollectedText);
    const std::string* money = shownText(engine, names::kMoneyText);
    if (clockText == nullptr || collected == nullptr || money == nullptr) {
        return fail("the results panel lacks the clock, count or money text");
    }
    finalClock_ = parseShown(*clockText);
    collected_ = *collected;
    money_ = *money;
    // An exact comparison works because the value is parsed from the text: "0.00" gives exactly
    // zero. An unreadable clock gives NaN and fails here too.
    if (finalClock_ != 0.f) {
        return fail("the results panel shows with the clock at " + *clockText);
    }
    // A cargo can count without being carried (a finish marker shown at its own place takes
    // it at once), so the results must match the count shown, which is at least the target.
    if (countSeen_ < kDeliveries || collected_ != std::to_string(countSeen_) ||
        money_ != std::to_string(countSeen_ * kMoneyPerCargo)) {
        return fail("with " + std::to_string(countSeen_) +
                    " deliveries counted, the results panel shows " + collected_ + " items and " +
                    money_ + " money");
    }
    // Each counted delivery needs its bonus, but clock starts may outnumber lifts, because a start
    // is also accepted in ToCargo without a lift following. Two deliveries and the held cargo make
    // two bonuses, three lifts and at least three starts.
    if (bonusesSeen_ != countSeen_ || pickUpsSeen_ < lifts_) {
        return fail("saw " + std::to_string(bonusesSeen_) + " bonuses for " +
                    std::to_string(countSeen_) + " deliveries and " + std::to_string(pickUpsSeen_) +
                    " clock starts for " + std::to_string(lifts_) + " pick-ups");
    }
    return ScenarioStatus::Succeeded;
}

std::string ForkliftTimed::summary(const eng::Engine& engine) const {
    // A failed clock check is reported ahead of the mission's own failure text.
    if (!failure_.empty() || mission_.phase() == Phase::Failed) {
        return (failure_.empty() ? mission_.failure() : failure_) + " (cargo count " +
               std::to_string(mission_.delivered()) + ")";
    }
    char line[200];
    std::snprintf(line, sizeof line,
                  "%d deliveries with the clock stopped between cargo and +%.0f s each, %d "
                  "pick-ups starting it; ",
                  bonusesSeen_, kBonus, lifts_);
    // Copied out because the buffer is reused for the second half; an empty collected_ there means
    // that the results were not read.
    std::string text = line;
    if (collected_.empty()) {
        std::snprintf(line, sizeof line, "%.1f s into the level, no results panel yet",
                      mission_.levelSeconds(engine));
    } else {
        std::snprintf(line, sizeof line,
                      "the clock ran out %.1f s into the level; results panel: %s items, %s money",
                      mission_.levelSeconds(engine), collected_.c_str(), money_.c_str());
    }
    return text + line;
}

} // namespace app
