/*
 * Runs a delivery as a countdown fed by trigger events. Cargo entering or staying sets isCargo,
 * the fork platform leaving sets isForklift and restarts the countdown, and the frame update
 * lowers timeDown only while both hold. At zero, delivery() restores the countdown and passes the
 * result on through the Instance references, skipping those that are not set.
 */
#include "game/cargoFinish.h"

#include "game/GameManager.h"
#include "game/SpawnCargoRandom.h"
#include "game/StartTimerDown.h"
#include "game/TimerScript.h"
#include "game/arrowDirection.h"
#include "game/targetChangeColor.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"

namespace game {

void cargoFinish::onFirstRun() {
    // Keeps the configured delay, because onFrame() uses up timeDown itself, and both the fork's
    // exit and delivery() restore it from here.
    timeDownConst = timeDown;
}

void cargoFinish::onFrame() {
    if (isCargo && isForklift) {
        timeDown -= time().deltaTime();
    }
    if (timeDown <= 0.f) {
        delivery();
    }
}

// The engine may report the step a collider comes in as an entry only; both count as a step
// with the cargo inside.
void cargoFinish::onTriggerEnter(eng::Collider& other) {
    if (other.object().compareTag("Cargo")) {
        cargoInside(other.object());
    }
}

void cargoFinish::onTriggerStay(eng::Collider& other) {
    if (other.object().compareTag("Cargo")) {
        cargoInside(other.object());
    }
}

void cargoFinish::onTriggerLeave(eng::Collider& other) {
    if (other.object().compareTag("ForkPlatform")) {
        isForklift = true;
        timeDown = timeDownConst;
    }
}

void cargoFinish::cargoInside(eng::GameObject& cargo) {
    isCargo = true;
    if (!isForklift) {
        return;
    }
    // Scheduling again keeps the earliest time: only an earlier time is passed on.
    const double due = time().time() + static_cast<double>(timeDown);
    // While the countdown runs, due hardly moves: 2 s left at time 10 and 1.5 s left at time 10.5
    // both give 12. A different cargo object is scheduled at once.
    if (scheduledCargo.get() != &cargo || due < scheduledDue) {
        engine().destroy(&cargo, timeDown);
        scheduledCargo = &cargo;
        scheduledDue = due;
    }
    StartTimerDown::count = 0;
}

void cargoFinish::delivery() {
    isCargo = false;
    timeDown = 0.f;
    if (eng::Node* marker = node().parent()) {
        marker->object().setActive(false);
    }
    if (GameManager::Instance) {
        GameManager::Instance->AddCargo();
    }
    if (settings().getString("GameMode") == "TimeMode" && TimerScript::Instance) {
        TimerScript::Instance->TimedMode = false;
        TimerScript::Instance->TimerValue += static_cast<float>(timeBonus);
    }
    if (SpawnCargoRandom::Instance) {
        SpawnCargoRandom::Instance->spawnCargo();
    }
    if (targetChangeColor::Instance) {
        targetChangeColor::Instance->ChangeColor();
    }
    if (arrowDirection::Instance) {
        arrowDirection::Instance->isFinish = false;
    }
    timeDown = timeDownConst;
}

} // namespace game
