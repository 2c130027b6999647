/*
 * Decides how a parsed command line is carried out and turns the outcome into an exit code. The
 * scene name is checked first, then logging is set up in the data folder, then the run goes
 * headless or to a window. A window that cannot open falls through to the headless path, unless a
 * screenshot was asked for.
 */
#include "app/ProgramRun.h"

#include "app/HeadlessRunner.h"
#include "app/WindowedRunner.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Log.h"
#include "platform/store/DataDirectory.h"
#include "scenes/SceneList.h"

#include <ostream>
#include <string>

namespace app {

namespace {

constexpr const char* kDefaultHeadlessScenario = "crane-delivery";

// A --scene that is not in the build list: says so with the names, before any window opens.
bool knownScene(const ProgramOptions& options, std::ostream& out) {
    if (options.scene.empty()) {
        return true;
    }
    // A throwaway manager, filled just to look up and list the registered names.
    eng::SceneManager list;
    scenes::registerScenes(list);
    if (list.indexOf(options.scene) >= 0) {
        return true;
    }
    out << "cranesim: no scene named '" << options.scene << "'; the scenes are";
    for (int i = 0; i < list.count(); ++i) {
        out << (i == 0 ? " " : ", ") << '\'' << list.nameAt(i) << '\'';
    }
    out << '\n';
    return false;
}

} // namespace

int runProgram(ProgramOptions options, const ScenarioCatalog& scenarios, std::ostream& out) {
    if (!knownScene(options, out)) {
        return 2;
    }
    const std::filesystem::path folder = dataFolder(options);
    const eng::LogRouting log(folder / kLogFileName, options.verbose);
    // An unwritable data folder is reported once, by the stored settings.
    if (!log.fileProblem().empty() && eng::folderWriteProblem(folder).empty()) {
        eng::logWarning("cranesim: cannot write the log file " + (folder / kLogFileName).string() +
                        " (" + log.fileProblem() + "); --verbose prints the debug lines");
    }
    // A listing takes the headless path even without --headless, and keeps the default scenario
    // from being filled in.
    const bool listing = options.listScenes || options.listScenarios;
    // make() builds a scenario here just to see whether the name exists; the object is dropped at
    // once.
    if (options.headless && !listing && options.scene.empty() && options.scenario.empty() &&
        scenarios.make(kDefaultHeadlessScenario) != nullptr) {
        out << "cranesim: --headless without --scene or --scenario plays the "
            << kDefaultHeadlessScenario << " scenario\n";
        options.scenario = kDefaultHeadlessScenario;
    }
    if (options.headless || listing) {
        return runHeadless(options, scenarios, out);
    }
    std::string noWindow;
    // An empty result means no window could be opened, with the reason in noWindow; a value is the
    // finished run's exit code, which may be 0.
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
