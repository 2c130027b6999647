/*
 * Runs the game with a fixed time step, either as a scripted scenario or as free play. runHeadless
 * creates the engine, answers the listing options, then picks one of the two. playScenario does
 * not know how a frame is run: it alternates the scenario's update with the caller's advance,
 * whose result says whether to go on. Both paths shut the engine down after the last frame.
 */
#include "app/HeadlessRunner.h"

#include "app/GameSetup.h"
#include "app/StopSignals.h"
#include "platform/input/ScriptedInputSource.h"

#include <cstdio>
#include <ostream>

namespace app {

int playScenario(eng::Engine& engine, const ProgramOptions& options,
                 const ScenarioCatalog& scenarios, std::ostream& out,
                 eng::ScriptedInputSource& input, const std::function<bool()>& advance) {
    std::unique_ptr<Scenario> scenario = scenarios.make(options.scenario);
    if (!scenario) {
        out << "cranesim: no scenario named '" << options.scenario << "' (see --list-scenarios)\n";
        return 2;
    }
    const int index = engine.scenes().indexOf(scenario->scene());
    if (index < 0) {
        out << "cranesim: scenario '" << options.scenario << "' needs the missing scene '"
            << scenario->scene() << "'\n";
        return 1;
    }
    // The scripted input is in place before prepare and the first frame, so the run starts on it.
    engine.setInputSource(&input);
    scenario->prepare(engine);
    engine.scenes().load(index);
    // One frame passes before the first update, so the scenario does not act on a scene that has
    // yet to run.
    bool open = advance();
    ScenarioStatus status = ScenarioStatus::Running;
    while (open && status == ScenarioStatus::Running && engine.time().time() < options.maxSeconds &&
           !engine.application().quitRequested()) {
        status = scenario->update(engine, input);
        // A scenario that has just succeeded or failed gets no further frame.
        if (status == ScenarioStatus::Running) {
            open = advance();
        }
    }
    engine.shutdown();
    const std::string summary = scenario->summary(engine);
    if (status == ScenarioStatus::Succeeded) {
        out << "scenario " << options.scenario << " succeeded: " << summary << '\n';
        return 0;
    }
    const char* reason = status == ScenarioStatus::Failed ? "failed"
                         : open                           ? "did not finish in time"
                                                          : "was stopped";
    out << "scenario " << options.scenario << ' ' << reason << " after " << engine.time().time()
        << " s of game time: " << summary << '\n';
    return 1;
}

int runHeadless(const ProgramOptions& options, const ScenarioCatalog& scenarios,
                std::ostream& out) {
    StopSignals stop(StopSignals::kHeadless);
    std::unique_ptr<eng::Engine> engine = createGame(options);
    if (options.listScenes) {
        for (int i = 0; i < engine->scenes().count(); ++i) {
            out << i << ' ' << engine->scenes().nameAt(i) << '\n';
        }
    }
    if (options.listScenarios) {
        for (std::string_view name : scenarios.names()) {
            out << name << '\n';
        }
    }
    // Both lists can be asked for in one run, which then ends before a scene is loaded.
    if (options.listScenes || options.listScenarios) {
        return 0;
    }
    if (!options.scenario.empty()) {
        eng::ScriptedInputSource input;
        eng::Engine& game = *engine;
        return playScenario(game, options, scenarios, out, input, [&game, &stop] {
            game.advanceFrame(kScenarioFrameSeconds);
            return !stop.stopRequested();
        });
    }
    const int index = startScene(*engine, options);
    if (index < 0) {
        out << "cranesim: nothing to run (no such scene, or the build list is empty)\n";
        // An empty build list is no error and gives 0; an unknown scene name gives 2.
        return options.scene.empty() ? 0 : 2;
    }
    engine->scenes().load(index);
    // A negative count runs until a quit or a stop signal, and 0 runs no frame but still shuts
    // down. A count of 120 makes 120 steps of 1/60 s, two simulated seconds.
    for (int frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        if (engine->application().quitRequested()) {
            break;
        }
        engine->advanceFrame(kScenarioFrameSeconds);
        if (stop.stopRequested()) {
            break;
        }
    }
    engine->shutdown();
    return 0;
}

} // namespace app
