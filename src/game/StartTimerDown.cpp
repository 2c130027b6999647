/*
 * Passes the fork platform's entry and exit on to the clock, the guide arrow and the spawner,
 * skipping whichever has no Instance.
 */
#include "game/StartTimerDown.h"

#include "game/SpawnCargoRandom.h"
#include "game/TimerScript.h"
#include "game/arrowDirection.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/store/StoredSettings.h"

namespace game {

void StartTimerDown::onTriggerEnter(eng::Collider& other) {
    if (!other.object().compareTag("ForkPlatform")) {
        return;
    }
    ++count;
    if (settings().getString("GameMode") == "TimeMode" && TimerScript::Instance) {
        TimerScript::Instance->TimedMode = true;
    }
    if (arrowDirection::Instance) {
        arrowDirection::Instance->isFinish = true;
    }
    // A second entry in the same cycle raises count to 2, so the marker keeps its place.
    if (count == 1 && SpawnCargoRandom::Instance) {
        SpawnCargoRandom::Instance->spawnFinish();
    }
}

void StartTimerDown::onTriggerLeave(eng::Collider& other) {
    // TimedMode is not cleared here, so the clock keeps running.
    if (other.object().compareTag("ForkPlatform") && arrowDirection::Instance) {
        arrowDirection::Instance->isFinish = false;
    }
}

} // namespace game
