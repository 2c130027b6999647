#pragma once

#include "app/ProgramOptions.h"
#include "app/ScenarioCatalog.h"

#include <functional>
#include <iosfwd>

namespace eng {
class Engine;
class ScriptedInputSource;
} // namespace eng

namespace app {

// Game time of one scripted frame: scenarios run at 60 frames per second of simulated time.
inline constexpr float kScenarioFrameSeconds = 1.f / 60.f;

// Plays the scenario of `scenarios` named in the options on an engine from createGame, feeding it
// through `input`; `advance` runs one frame (headless: engine.advanceFrame(kScenarioFrameSeconds);
// the window also draws and paces) and returns false to stop early (the window was closed). Prints
// the outcome line and returns the exit code: 0 succeeded, 1 failed, timed out or stopped, 2
// unknown scenario.
int playScenario(eng::Engine& engine, const ProgramOptions& options,
                 const ScenarioCatalog& scenarios, std::ostream& out,
                 eng::ScriptedInputSource& input, const std::function<bool()>& advance);

// Runs the game without a window at a fixed 60 frames per second of simulated wall time, as
// fast as the machine allows: free play for --frames frames (or until the game quits), or a
// scripted scenario of `scenarios` until it succeeds, fails or exceeds --max-seconds of game time.
// SIGINT, SIGTERM and SIGHUP end the run after the frame in progress, with the final save.
// Returns the exit code: 0 on success, 1 when a scenario fails, 2 for bad arguments.
int runHeadless(const ProgramOptions& options, const ScenarioCatalog& scenarios, std::ostream& out);

} // namespace app
