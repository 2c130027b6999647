#include "app/ProgramRun.h"

#include "app/HeadlessRunner.h"
#include "app/ScenarioList.h"
#include "app/WindowedRunner.h"

#include <ostream>
#include <string>

namespace app {

namespace {

constexpr const char* kDefaultHeadlessScenario = "crane-delivery";

} // namespace

int runProgram(ProgramOptions options, std::ostream& out) {
    if (options.headless || options.listScenes || options.listScenarios) {
        return runHeadless(options, out);
    }
    std::string noWindow;
    if (auto exitCode = runWindowed(options, out, noWindow)) {
        return *exitCode;
    }
    if (!options.screenshot.empty()) {
        out << "cranesim: no display (" << noWindow << "); --screenshot needs a window\n";
        return 1;
    }
    out << "cranesim: no display (" << noWindow << "); running headless\n";
    if (options.scene.empty() && options.scenario.empty() &&
        makeScenario(kDefaultHeadlessScenario) != nullptr) {
        options.scenario = kDefaultHeadlessScenario;
    }
    return runHeadless(options, out);
}

} // namespace app
