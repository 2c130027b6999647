/*
 * Builds a game on a data folder and steps it at a fixed frame length. The services and the key
 * source are set before scene 0 loads, so code that runs during the load already finds them.
 */
#include "scenarios/ServicesLaunch.h"

#include "app/GameSetup.h"
#include "app/HeadlessRunner.h"

#include <chrono>
#include <thread>

namespace app {

ServicesLaunch::ServicesLaunch(const std::filesystem::path& dataFolder,
                               const eng::ServiceAddresses& services) {
    ProgramOptions options;
    options.dataDir = dataFolder;
    engine_ = createGame(options);
    engine_->web().services() = services;
    engine_->setInputSource(&keys_);
    engine_->scenes().load(0);
}

ServicesLaunch::~ServicesLaunch() {
    engine_->shutdown();
}

void ServicesLaunch::run(float seconds, const std::function<bool()>& watch) {
    // The added half rounds to the nearest whole frame, so a quotient that lands just under an
    // integer loses none.
    const int frames = static_cast<int>(seconds / kScenarioFrameSeconds + 0.5f);
    for (int frame = 0; frame < frames; ++frame) {
        waitForReplies(*engine_);
        engine_->advanceFrame(kScenarioFrameSeconds);
        if (watch && watch()) {
            return;
        }
    }
}

void waitForReplies(eng::Engine& engine) {
    if (engine.web().inFlight() > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

} // namespace app
