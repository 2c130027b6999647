#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace app {

// What the command line asks the program to do.
struct ProgramOptions {
    bool headless = false;
    int frames = -1; // -1: until the game quits
    std::uint32_t seed = 1;
    std::filesystem::path dataDir; // empty: the user's data directory
    bool listScenes = false;
    bool listScenarios = false;
    std::string scene; // empty: build index 0
    std::string scenario; // empty: free play
    float maxSeconds = 600.f; // game-time limit of a scenario
    std::filesystem::path screenshot; // non-empty: render --frames frames, save a PNG, exit
    std::string services; // base address of the online services; empty: services.json or none
    std::string ads; // "house" or "none"; empty: house when the house ads have an address
    bool verbose = false; // the game's debug lines on standard output too
};

// The log file of a run, in the data folder: every log line of the last run.
inline constexpr const char* kLogFileName = "cranesim.log";

// The folder of the player's files: --data-dir, else the user's data directory.
std::filesystem::path dataFolder(const ProgramOptions& options);

// Parses the command line. Returns an exit code when the program should stop right away
// (0 after --help, 2 after a bad flag, with a one-line error on err), otherwise nothing.
std::optional<int> parseCommandLine(int argc, const char* const* argv, ProgramOptions& options,
                                    std::ostream& out, std::ostream& err);

} // namespace app
