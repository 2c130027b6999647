#pragma once

#include "app/ProgramOptions.h"
#include "platform/core/Engine.h"

#include <memory>

namespace app {

// The engine with the game's scenes, stored settings under the data directory and the seed
// of the command line: the same for the window and the headless runner.
std::unique_ptr<eng::Engine> createGame(const ProgramOptions& options);

// The build index the options start in: the named scene, or 0. -1 (logged) for an unknown name.
int startScene(const eng::Engine& engine, const ProgramOptions& options);

} // namespace app
