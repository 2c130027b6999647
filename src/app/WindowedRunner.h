#pragma once

#include "app/ProgramOptions.h"
#include "app/ScenarioCatalog.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace app {

// Runs the game in a window: the start scene (or --scene) with the window's devices and the
// player's keys.txt layout from the data directory, or a scenario of `scenarios` (--scenario)
// driven by its script and drawn as it plays. Frames are paced to the game's target frame rate
// (vsync when -1). --frames N stops after N frames; with --screenshot FILE the N-th frame (1 when N
// is not given) is saved as a PNG, frames advance by a fixed 1/60 s and nothing waits. SIGINT,
// SIGTERM, SIGHUP and SIGQUIT end the run after the frame in progress, with the final save.
// Returns the exit code, or nothing when no window can be opened, with the reason in
// `noWindowReason`.
std::optional<int> runWindowed(const ProgramOptions& options, const ScenarioCatalog& scenarios,
                               std::ostream& out, std::string& noWindowReason);

} // namespace app
