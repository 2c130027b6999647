/*
 * Chooses how the program runs: listings and headless runs go straight to the headless runner,
 * other runs try a window first and fall back to it.
 */
#include "app/HeadlessRunner.h"
#include "app/ProgramOptions.h"
#include "app/ScenarioList.h"
#include "app/WindowedRunner.h"

#include <iostream>

namespace {

// The scenario that a run without a display plays when no scene or scenario was asked for.
constexpr const char* kDefaultHeadlessScenario = "crane-delivery";

} // namespace

int main(int argc, char** argv) {
    app::ProgramOptions options;
    if (auto exitCode = app::parseCommandLine(argc, argv, options, std::cout, std::cerr)) {
        return *exitCode;
    }
    if (options.headless || options.listScenes || options.listScenarios) {
        return app::runHeadless(options, std::cout);
    }
    std::string noWindow;
    // An empty result leads to the fallback, with noWindow printed as the reason; an exit code,
    // zero included, ends the program.
    if (auto exitCode = app::runWindowed(options, std::cout, noWindow)) {
        return *exitCode;
    }
    if (!options.screenshot.empty()) {
        std::cout << "cranesim: no display (" << noWindow << "); --screenshot needs a window\n";
        return 1;
    }
    std::cout << "cranesim: no display (" << noWindow << "); running headless\n";
    // The default fills in only when neither scene nor scenario was given and its name yields a
    // scenario.
    if (options.scene.empty() && options.scenario.empty() &&
        app::makeScenario(kDefaultHeadlessScenario) != nullptr) {
        options.scenario = kDefaultHeadlessScenario;
    }
    return app::runHeadless(options, std::cout);
}
