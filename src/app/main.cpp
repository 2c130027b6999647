#include "app/HeadlessRunner.h"
#include "app/ProgramOptions.h"

#include <iostream>

int main(int argc, char** argv) {
    app::ProgramOptions options;
    if (auto exitCode = app::parseCommandLine(argc, argv, options, std::cout, std::cerr)) {
        return *exitCode;
    }
    // The windowed game comes with the renderer; until then every run is headless.
    return app::runHeadless(options, std::cout);
}
