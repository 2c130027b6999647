#include "crane/CraneController.h"

#include "platform/core/Node.h"

namespace game {

void CraneController::onFirstRun() {
    myRotationArrow0 = arrow0->localEulerAngles();
}

void CraneController::onFrame() {
    // Held on-screen buttons, ungated.
    runHeldCommands();
    // The hook's kinematic flag to the engine and mode switch.
    CheckIsKin();
    drawCableLines();
    // The haul-in key stops once the rope length went below 0.
    stopHook = !(limitHook < 0.f);
    // Keys, in the order of their groups.
    pollSlewLuffKeys();
    pollBoomRopeKeys();
    pollHookKey();
    pollOutriggerKeys();
}

void CraneController::onAfterFrame() {
    turnRamHalves();
}

void CraneController::runHeldCommands() {
    if (ayakgenislet) {
        ayaksistemgenislet();
    }
    if (ayakdaralt) {
        ayaksistemdaralt();
    }
    if (ayaklarac) {
        ayaksistemac();
    }
    if (ayaklarkapat) {
        ayaksistemkapat();
    }
    if (koluzat) {
        kolsistemuzat();
    }
    if (kolkisalt) {
        kolsistemkisalt();
    }
    if (kolindir) {
        kolsistemindir();
    }
    if (kolkaldir) {
        kolsistemkaldir();
    }
    if (kabinsag) {
        kabinsagcalistir();
    }
    if (kabinsol) {
        kabinsolcalistir();
    }
    if (halatindir) {
        halatsistemindir();
    }
    if (halatkaldir) {
        halatsistemkaldir();
    }
}

// The ram halves face each other; pisA turns first, so pisB aims at pisA's final pose.
void CraneController::turnRamHalves() {
    eng::Node* cylinder = pisA.get();
    eng::Node* rod = pisB.get();
    if (cylinder == nullptr || rod == nullptr) {
        return;
    }
    cylinder->lookAt(rod->position(), cylinder->up());
    rod->lookAt(cylinder->position(), rod->up());
}

} // namespace game
