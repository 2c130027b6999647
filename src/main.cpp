/*
 * Parses the command line, returning early when parsing yields an exit code, and otherwise runs
 * the chosen program.
 */
#include "app/ProgramOptions.h"
#include "app/ProgramRun.h"
#include "scenarios/ScenarioList.h"

#include <iostream>

int main(int argc, char** argv) {
    app::ProgramOptions options;
    if (auto exitCode = app::parseCommandLine(argc, argv, options, std::cout, std::cerr)) {
        return *exitCode;
    }
    return app::runProgram(options, app::scenarioCatalog(), std::cout);
}
