#include "app/ProgramOptions.h"

#include <CLI/CLI.hpp>

#include <ostream>

namespace app {

std::optional<int> parseCommandLine(int argc, const char* const* argv, ProgramOptions& options,
                                    std::ostream& out, std::ostream& err) {
    CLI::App cli{"Truck-crane simulator"};
    cli.add_flag("--headless", options.headless, "Run without a window");
    cli.add_option("--frames", options.frames, "Run this many frames, then quit")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--seed", options.seed, "Seed of the game's random numbers");
    cli.add_option("--data-dir", options.dataDir, "Folder of the stored settings");
    cli.add_flag("--list-scenes", options.listScenes, "Print the scenes of the build list");
    cli.add_flag("--list-scenarios", options.listScenarios, "Print the scripted scenarios");
    cli.add_option("--scene", options.scene, "Start in this scene");
    cli.add_option("--scenario", options.scenario, "Play this scripted scenario");
    cli.add_option("--max-seconds", options.maxSeconds, "Game-time limit of a scenario")
        ->check(CLI::PositiveNumber);
    cli.add_option("--screenshot", options.screenshot,
                   "Render --frames frames in the window, save them as this PNG file and exit");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << cli.help();
        return 0;
    } catch (const CLI::ParseError& error) {
        err << "cranesim: " << error.what() << " (see --help)\n";
        return 2;
    }
    return std::nullopt;
}

} // namespace app
