#pragma once

#include "app/ProgramOptions.h"
#include "app/ScenarioCatalog.h"

#include <iosfwd>

namespace app {

// What the program does with its parsed options: lists and --headless run headless; anything
// else opens the window. Without a display it says so in one line and runs headless instead:
// the "crane-delivery" scenario when neither a scene nor a scenario was asked for (free play
// when that scenario does not exist), else what was asked; --screenshot then fails with 1.
// `scenarios` are the scripted scenarios --scenario can name. Returns the exit code.
int runProgram(ProgramOptions options, const ScenarioCatalog& scenarios, std::ostream& out);

} // namespace app
