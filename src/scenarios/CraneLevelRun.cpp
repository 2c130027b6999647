/*
 * Takes a new player from the menu through crane level 1 and back, then restarts the program to
 * see that the result was kept. update is a phase machine: it taps buttons through tapped, leaves
 * the level itself to a CraneDelivery, and reads completion and stars from the level select's own
 * labels and pictures. Those are read before play, after play and after the restart. enter changes
 * phase and clears the frame count and the tap, and fail records the reason and ends the run. The
 * restart happens inside one update call, on a second engine that uses the same data folder.
 */
#include "scenarios/CraneLevelRun.h"

#include "app/GameSetup.h"
#include "app/HeadlessRunner.h"
#include "platform/core/Engine.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/cranelevels/ResultScreen.h"
#include "scenes/levelselect/LevelSelectScene.h"
#include "scenes/menu/GameLevels.h"
#include "scenes/menu/MenuScene.h"

#include <cstdio>

namespace app {

namespace {

namespace levels = scenes::level_names;
namespace select = scenes::level_select;
// Counted from the start of a phase, since enter sets phaseFrames_ back to zero.
constexpr int kWaitFrames = 120; // for a scene or panel to show
constexpr int kRestartFrames = 600; // the fresh program's frames to reach the level select

} // namespace

CraneLevelRun::CraneLevelRun() = default;
CraneLevelRun::~CraneLevelRun() = default;

// Also sets the phase, so a caller that drops the returned status, as tapped does, still leaves
// the run failed.
ScenarioStatus CraneLevelRun::fail(std::string why) {
    failure_ = std::move(why);
    phase_ = Phase::Failed;
    return ScenarioStatus::Failed;
}

// Phases should change through here: a frame count left over from the last phase could end the
// next one's wait too early.
void CraneLevelRun::enter(Phase next) {
    phase_ = next;
    phaseFrames_ = 0;
    tapStarted_ = false;
}

// Called each frame with the same button until it returns true. False means either "not yet" or
// "failed"; in the second case fail has already set the phase, and the end of update turns that
// into a Failed status.
bool CraneLevelRun::tapped(eng::Engine& engine, const char* button) {
    if (!tapStarted_) {
        tap_.start(button);
        tapStarted_ = true;
    }
    switch (tap_.step(engine)) {
    case ForkliftTap::State::Done:
        tapStarted_ = false;
        return true;
    case ForkliftTap::State::Failed:
        fail(std::string("the button '") + button + "' is not there to tap");
        return false;
    default:
        return false;
    }
}

// Returns whether the level's status text says completed and sets stars in either case. A star
// counts only if its picture exists and has the earned colour, so a missing picture lowers the
// count and is not an error.
bool CraneLevelRun::shownCompleted(eng::Engine& engine, int& stars) {
    const std::string level(levels::kCrane1);
    eng::GameObject* status = engine.find(select::statusName(level));
    const eng::Text* text = status != nullptr ? status->getComponent<eng::Text>() : nullptr;
    stars = 0;
    for (int star = 1; star <= scenes::kCraneLevelStars; ++star) {
        eng::GameObject* picture = engine.find(select::starName(level, star));
        const eng::Image* image =
            picture != nullptr ? picture->getComponent<eng::Image>() : nullptr;
        if (image != nullptr && image->color == select::kEarnedStar) {
            ++stars;
        }
    }
    return text != nullptr && text->text == select::kCompletedText;
}

ScenarioStatus CraneLevelRun::update(eng::Engine& engine, eng::ScriptedInputSource& input) {
    ++phaseFrames_;
    const std::string& scene = engine.scenes().activeName();
    switch (phase_) {
    case Phase::OpenLevelSelect:
        if (tapped(engine, scenes::menu_buttons::kCraneLevels)) {
            enter(Phase::CheckFreshProfile);
        }
        break;
    case Phase::CheckFreshProfile:
        if (scene == scenes::scene_names::kLevelSelect) {
            // The order matters: shownCompleted fills starsBefore_, which the second test then
            // reads. Either sign of an earlier result would make the check after play worthless.
            if (shownCompleted(engine, starsBefore_) || starsBefore_ != 0) {
                return fail("the level select already shows crane level 1 completed or starred: "
                            "the data folder holds an earlier result (use a fresh --data-dir)");
            }
            enter(Phase::OpenLevel);
        } else if (phaseFrames_ > kWaitFrames) {
            return fail("the crane-levels button did not open the level select");
        }
        break;
    case Phase::OpenLevel:
        if (tapped(engine, select::buttonName(levels::kCrane1).c_str())) {
            enter(Phase::Play);
        }
        break;
    case Phase::Play: {
        // The scene changes some frames after the tap, so another active scene is an error only
        // once the wait is over.
        if (scene != scenes::scene_names::kCrane1) {
            if (phaseFrames_ > kWaitFrames) {
                return fail("the level's button did not open crane level 1");
            }
            break;
        }
        // The player script is made on the first frame in the level, so its steps start with the
        // level. Until the level ends, levelSeconds_ holds the start time.
        if (!crane_) {
            crane_ = std::make_unique<CraneDelivery>();
            levelSeconds_ = engine.time().time();
        }
        const ScenarioStatus played = crane_->update(engine, input);
        if (played == ScenarioStatus::Failed) {
            return fail("playing the level: " + crane_->summary(engine));
        }
        if (played == ScenarioStatus::Succeeded) {
            // Turns the start time into a duration: a start at 12 s and an end at 95 s give 83 s.
            levelSeconds_ = engine.time().time() - levelSeconds_;
            // Lets go of keys the crane script may still hold, so they do not carry over into the
            // result screen.
            input.releaseAll();
            enter(Phase::WaitForResult);
        }
        break;
    }
    case Phase::WaitForResult:
        if (engine.find(scenes::result_screen::kSuccessPanel) != nullptr) {
            enter(Phase::CollectStars);
        } else if (phaseFrames_ > kWaitFrames) {
            return fail("the level is complete but the result screen does not show");
        }
        break;
    case Phase::CollectStars:
        if (tapped(engine, scenes::result_screen::kClaimButton)) {
            enter(Phase::CheckLevelSelect);
        }
        break;
    case Phase::CheckLevelSelect:
        if (scene == scenes::scene_names::kLevelSelect) {
            // shownCompleted runs first and sets the star count compared after it. Completion and
            // the full number of stars are both required.
            if (!shownCompleted(engine, starsAfterPlay_) ||
                starsAfterPlay_ != scenes::kCraneLevelStars) {
                return fail("back in the level select, crane level 1 shows " +
                            std::to_string(starsAfterPlay_) + " stars and is not completed");
            }
            enter(Phase::Restart);
        } else if (phaseFrames_ > kWaitFrames) {
            return fail("collecting the stars did not return to the level select");
        }
        break;
    case Phase::Restart:
        return restart(engine);
    case Phase::Done:
        return ScenarioStatus::Succeeded;
    case Phase::Failed:
        return ScenarioStatus::Failed;
    }
    // Reached when a phase needs more frames, and also after a failed tap, which shows only in
    // phase_.
    return phase_ == Phase::Failed ? ScenarioStatus::Failed : ScenarioStatus::Running;
}

// Ends the running program and starts a second one on its folder, all within this call. The old
// engine is used afterwards only to ask where its settings file lies.
ScenarioStatus CraneLevelRun::restart(eng::Engine& engine) {
    // The program ends: quit handlers and the final save of the stored settings.
    engine.shutdown();
    ProgramOptions options;
    options.dataDir = engine.settings().file().parent_path();
    // An empty folder means there is no settings file, so a new program would have nothing to
    // read.
    if (options.dataDir.empty()) {
        return fail("the stored settings are kept in memory only: nothing survives a restart");
    }
    std::unique_ptr<eng::Engine> fresh = createGame(options);
    eng::ScriptedInputSource keys;
    fresh->setInputSource(&keys);
    fresh->scenes().load(0);
    fresh->advanceFrame(kScenarioFrameSeconds);
    ForkliftTap tap;
    tap.start(scenes::menu_buttons::kCraneLevels);
    bool seen = false;
    // Stops when the level select opens or after 600 frames. The tap is stepped only until it is
    // done, while frames go on so that the scene can change.
    for (int frame = 0; frame < kRestartFrames && !seen; ++frame) {
        if (tap.state() != ForkliftTap::State::Done &&
            tap.step(*fresh) == ForkliftTap::State::Failed) {
            fresh->shutdown();
            return fail("after the restart the menu has no crane-levels button to tap");
        }
        fresh->advanceFrame(kScenarioFrameSeconds);
        if (fresh->scenes().activeName() == scenes::scene_names::kLevelSelect) {
            // One more frame runs in the new scene before its texts and stars are read.
            fresh->advanceFrame(kScenarioFrameSeconds);
            seen = true;
        }
    }
    // If the level select never opened, && skips the reading and starsAfterRestart_ keeps its
    // value.
    const bool completed = seen && shownCompleted(*fresh, starsAfterRestart_);
    // Shut down before the results are judged, so that each return below leaves the second program
    // ended.
    fresh->shutdown();
    if (!seen) {
        return fail("after the restart the level select did not open");
    }
    if (!completed || starsAfterRestart_ != scenes::kCraneLevelStars) {
        return fail("after the restart the level select shows crane level 1 with " +
                    std::to_string(starsAfterRestart_) + " stars" +
                    (completed ? "" : ", not completed"));
    }
    phase_ = Phase::Done;
    return ScenarioStatus::Succeeded;
}

std::string CraneLevelRun::summary(const eng::Engine& /*engine*/) const {
    if (phase_ == Phase::Failed) {
        return failure_;
    }
    if (phase_ != Phase::Done) {
        // Stopped on the way (a frame or time limit): only what was seen so far.
        static constexpr const char* kPhaseWords[] = {"opening the level select",
                                                      "checking the fresh profile",
                                                      "starting the level",
                                                      "playing the level",
                                                      "waiting for the result screen",
                                                      "collecting the stars",
                                                      "reading the level select",
                                                      "restarting"};
        // The phase's number picks the words, so the list must keep the order in which Phase
        // declares its values. A number past the end falls back to "on its way".
        const auto index = static_cast<std::size_t>(phase_);
        return std::string("crane level 1 not finished; was ") +
               (index < std::size(kPhaseWords) ? kPhaseWords[index] : "on its way");
    }
    char line[200];
    std::snprintf(line, sizeof line,
                  "crane level 1 completed in %.1f s of play; level select shows it completed "
                  "with %d of %d stars, and again after a restart (%d stars)",
                  levelSeconds_, starsAfterPlay_, scenes::kCraneLevelStars, starsAfterRestart_);
    return line;
}

} // namespace app
