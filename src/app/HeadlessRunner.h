#pragma once

#include "app/ProgramOptions.h"

#include <iosfwd>

namespace app {

// Runs the game without a window at a fixed 60 frames per second of simulated wall time, as
// fast as the machine allows: free play for --frames frames (or until the game quits), or a
// scripted scenario until it succeeds, fails or exceeds --max-seconds of game time.
// Returns the exit code: 0 on success, 1 when a scenario fails, 2 for bad arguments.
int runHeadless(const ProgramOptions& options, std::ostream& out);

} // namespace app
