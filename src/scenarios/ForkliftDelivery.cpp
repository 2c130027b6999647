/*
 * Runs a ForkliftMission in untimed mode and words its outcome, leaving the driving, counting and
 * failing to the mission.
 */
#include "scenarios/ForkliftDelivery.h"

#include "platform/core/Engine.h"
#include "scenes/menu/MenuScene.h"

#include <cstdio>

namespace app {

// With false the mission ends at the third counted delivery instead of lifting one more cargo and
// holding it.
ForkliftDelivery::ForkliftDelivery()
    : mission_(scenes::menu_buttons::kUntimed, kDeliveries, false) {}

ScenarioStatus ForkliftDelivery::update(eng::Engine& engine, eng::ScriptedInputSource& input) {
    return mission_.update(engine, input);
}

std::string ForkliftDelivery::summary(const eng::Engine& engine) const {
    // snprintf cuts the text at 159 characters, so a long failure reason is shortened.
    char line[160];
    if (mission_.phase() == ForkliftMission::Phase::Failed) {
        std::snprintf(line, sizeof line, "%s (cargo count %d of %d)", mission_.failure().c_str(),
                      mission_.delivered(), kDeliveries);
    } else {
        std::snprintf(line, sizeof line, "cargo count shows %d of %d after %.1f s in the level",
                      mission_.delivered(), kDeliveries, mission_.levelSeconds(engine));
    }
    return line;
}

} // namespace app
