/*
 * Fills ProgramOptions from the command line with CLI11 and tells the caller whether to go on.
 * Each option is bound to a field, and the numeric ones also pass through numberIn(), which
 * rejects text that CLI11's own conversion might accept. Options not given leave their fields as
 * the caller set them. Nothing is acted on here except printing help or an error.
 */
#include "app/ProgramOptions.h"

#include "platform/store/DataDirectory.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>
#include <type_traits>

namespace app {

namespace {

// Accepts only a decimal number of type T, finite and representable (no nan, no infinity, no
// value that would round to 0 or to infinity), within [low, high]; `range` describes them.
template <class T> CLI::Validator numberIn(T low, T high, const std::string& range) {
    // Captures by value because the validator outlives this call. CLI11 takes an empty returned
    // string as acceptance and any other as the error message.
    return CLI::Validator(
        [low, high, range](std::string& text) -> std::string {
            T value{};
            const char* end = text.data() + text.size();
            const auto [stop, error] = std::from_chars(text.data(), end, value);
            // The whole text must be consumed, so "12x" fails although 12 was read. A value too
            // large for T sets the error, and an unsigned T takes no minus sign, so a seed of "-1"
            // is refused rather than wrapped. NaN fails both comparisons.
            bool good = error == std::errc{} && stop == end && value >= low && value <= high;
            if constexpr (std::is_floating_point_v<T>) {
                good = good && std::isfinite(value);
            }
            return good ? std::string{} : "'" + text + "' is not " + range;
        },
        "");
}

} // namespace

// An empty dataDir means the option was not given, and the platform's default folder is used.
std::filesystem::path dataFolder(const ProgramOptions& options) {
    return options.dataDir.empty() ? eng::defaultDataDirectory() : options.dataDir;
}

// Returns no value when the program should go on, otherwise the exit code: 0 after printing help
// to `out`, 2 after reporting a bad command line to `err`. On 2, some fields of `options` may
// already have been changed.
std::optional<int> parseCommandLine(int argc, const char* const* argv, ProgramOptions& options,
                                    std::ostream& out, std::ostream& err) {
    CLI::App cli{"Truck-crane simulator"};
    cli.add_flag("--headless", options.headless, "Run without a window");
    cli.add_option("--frames", options.frames, "Run this many frames, then quit")
        ->check(numberIn(0, std::numeric_limits<int>::max(), "a whole number of frames >= 0"));
    cli.add_option("--seed", options.seed, "Seed of the game's random numbers")
        ->check(numberIn(std::uint32_t{0}, std::numeric_limits<std::uint32_t>::max(),
                         "a whole number from 0 to 4294967295"));
    cli.add_option("--data-dir", options.dataDir, "Folder of the stored settings");
    cli.add_flag("--list-scenes", options.listScenes, "Print the scenes of the build list");
    cli.add_flag("--list-scenarios", options.listScenarios, "Print the scripted scenarios");
    cli.add_option("--scene", options.scene, "Start in this scene");
    cli.add_option("--scenario", options.scenario, "Play this scripted scenario");
    cli.add_option("--max-seconds", options.maxSeconds, "Game-time limit of a scenario")
        ->check(numberIn(std::numeric_limits<float>::min(), std::numeric_limits<float>::max(),
                         "a finite number of seconds above 0"));
    cli.add_option("--screenshot", options.screenshot,
                   "Render --frames frames in the window, save them as this PNG file and exit");
    cli.add_option("--services", options.services,
                   "Base address of the online services (remote settings, promos, country "
                   "lookup), such as http://127.0.0.1:8080; else services.json in the data folder");
    cli.add_option("--ads", options.ads,
                   "Where ads come from: house (our own cards from the services) or none; "
                   "house by default when a services address is set")
        ->check(CLI::IsMember({"house", "none"}));
    cli.add_flag("--verbose", options.verbose,
                 "Print the game's debug lines on standard output too (they always go to " +
                     std::string(kLogFileName) + " in the data folder)");
    try {
        // CallForHelp derives from ParseError, so its handler must come first; otherwise --help
        // would be reported as an error.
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
