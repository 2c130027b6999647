#pragma once

#include "platform/core/Engine.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/web/ServiceAddresses.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace app {

// A further launch of the game for the service scenarios: a fresh engine on the same data
// folder (as createGame makes it) playing against the given services, started in the main
// menu and run headless. The previous engine must be shut down first, so that its stored
// settings are saved.
class ServicesLaunch {
  public:
    ServicesLaunch(const std::filesystem::path& dataFolder, const eng::ServiceAddresses& services);
    ~ServicesLaunch();

    eng::Engine& engine() { return *engine_; }
    // Runs frames for `seconds` of wall time; `watch` (when set) sees every frame and ends the
    // run early by returning true.
    void run(float seconds, const std::function<bool()>& watch = {});

  private:
    eng::ScriptedInputSource keys_;
    std::unique_ptr<eng::Engine> engine_;
};

// Lets the loopback services answer: a short real pause while a request is in flight, as a
// network gives a real game time to pass.
void waitForReplies(eng::Engine& engine);

} // namespace app
