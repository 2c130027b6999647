#include "app/ProgramRun.h"

#include "app/HeadlessRunner.h"
#include "app/WindowedRunner.h"

#include <ostream>
#include <string>

namespace app {

namespace {

constexpr const char* kDefaultHeadlessScenario = "crane-delivery";

} // namespace

int runProgram(ProgramOptions options, const ScenarioCatalog& scenarios, std::ostream& out) {
    if (options.headless || options.listScenes || options.listScenarios) {
        return runHeadless(options, scenarios, out);
    }
    std::string noWindow;
    if (auto exitCode = runWindowed(options, scenarios, out, noWindow)) {
        return *exitCode;
    }
    if (!options.screenshot.empty()) {
        out << "cranesim: no display (" << noWindow << "); --screenshot needs a window\n";
        return 1;
    }
    out << "cranesim: no display (" << noWindow << "); running headless\n";
    if (options.scene.empty() && options.scenario.empty() &&
        scenarios.make(kDefaultHeadlessScenario) != nullptr) {
        options.scenario = kDefaultHeadlessScenario;
    }
    return runHeadless(options, scenarios, out);
}

} // namespace app
