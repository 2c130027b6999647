/*
 * Moves the boom sections and the hook rope and redraws the cables. The two boom routines and two
 * rope routines each make one frame's step and are reached both from the held-button flags and
 * from pollBoomRopeKeys, so a button and its key held together can step twice in one frame. The
 * boom routines choose the direction through arrowFor_Bool and share ArrowFor; the rope routines
 * change limitHook and then call the hook script.
 */
#include "crane/CraneController.h"

#include "crane/HookCrane.h"
#include "crane/InfoPanelCrane.h"
#include "keys/KeyController.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/math/Scalar.h"
#include "platform/ui/LineRenderer.h"

#include <algorithm>
#include <array>

namespace game {

namespace {
constexpr std::size_t kSectionCount = 4;
constexpr float kCableHook2Width = 0.017f; // width multiplier of the second hook cable

void drawLine(eng::LineRenderer& line, const eng::Node& first, const eng::Node& second) {
    line.setPositionCount(2);
    line.setPosition(0, first.position());
    line.setPosition(1, second.position());
}
} // namespace

// Only the sections the scene gave are moved (entries 0 to 3 at most).
void CraneController::ArrowFor() {
    const std::array<const eng::Vec3*, kSectionCount> extended{&forArrow_0, &forArrow_1,
                                                               &forArrow_2, &forArrow_3};
    const std::array<const eng::Vec3*, kSectionCount> retracted{&backArrow_0, &backArrow_1,
                                                                &backArrow_2, &backArrow_3};
    // Scaled by frame time: speed 0.5 at a 0.02 s frame gives 0.01 local units, applied to all
    // sections in the same call rather than one after another.
    const float step = speedArrowFor * time().deltaTime();
    const std::size_t count = std::min(kSectionCount, arrowFor.size());
    for (std::size_t i = 0; i < count; ++i) {
        eng::Node& section = *arrowFor[i];
        const eng::Vec3 target = arrowFor_Bool ? *extended[i] : *retracted[i];
        section.setLocalPosition(eng::moveTowards(section.localPosition(), target, step));
    }
}

void CraneController::kolsistemuzat() {
    // Has to be set before ArrowFor, which reads it to pick the target; it keeps this value
    // afterwards.
    arrowFor_Bool = true;
    ArrowFor();
    SoundPitchCraneON();
    InfoPanelCrane& panel = *InfoPanelCraneScript;
    panel.arrowPos1 -= panel.speesArrowPos1 * time().deltaTime();
    panel.InMeter();
    panel.IndicatorCranePos1();
    panel.meterArrowPos1 -= 1;
}

void CraneController::kolsistemkisalt() {
    arrowFor_Bool = false;
    ArrowFor();
    SoundPitchCraneON();
    InfoPanelCrane& panel = *InfoPanelCraneScript;
    panel.arrowPos1 += panel.speesArrowPos1 * time().deltaTime();
    panel.InMeter();
    panel.IndicatorCranePos1();
    panel.meterArrowPos1 += 1;
}

void CraneController::halatsistemindir() {
    limitHook += speedHoock * time().deltaTime();
    hookCraneScript->UpDownHook();
    SoundPitchCraneON();
}

void CraneController::halatsistemkaldir() {
    // Checked before subtracting, so the length can end up to one step below 0: from 0.01 with a
    // step of 0.03 it becomes -0.02, and the next call returns at once.
    if (limitHook < 0.f) {
        return;
    }
    limitHook -= speedHoock * time().deltaTime();
    hookCraneScript->UpDownHook();
    SoundPitchCraneON();
}

void CraneController::ArrowCableLine() {
    drawLine(*cableArrow1, *pointCable_1A, *pointCable_2A);
}

void CraneController::HookCableLine1() {
    drawLine(*cableHook1, *pointHook1A, *pointHook2A);
}

void CraneController::HookCableLine2() {
    cableHook2->widthMultiplier = kCableHook2Width;
    drawLine(*cableHook2, *pointHook1B, *pointHook2B);
}

void CraneController::HookCableLine3() {
    drawLine(*cableHook3, *pointHook1C, *pointHook2C);
}

void CraneController::HookCableLine4() {
    drawLine(*cableHook4, *pointHook1D, *pointHook2D);
}

void CraneController::drawCableLines() {
    ArrowCableLine();
    HookCableLine1();
    HookCableLine2();
    HookCableLine3();
    HookCableLine4();
}

void CraneController::pollBoomRopeKeys() {
    const eng::Input& in = input();
    const KeyController& keys = *keyControllerScript;
    const bool live = onOffCrane_Bool && startArrow_Bool;

    // Each direction needs its own key plus the shared arrow_AB key; with both directions held,
    // extending wins.
    if (in.getKey(keys.arrowForward_A) && in.getKey(keys.arrow_AB) && live) {
        kolsistemuzat();
    } else if (in.getKey(keys.arrowBack_B) && in.getKey(keys.arrow_AB) && live) {
        kolsistemkisalt();
    }

    // Paying out likewise wins over hauling in. stopHook gates only hauling in, so a rope hauled
    // below 0 can still be let out again by key.
    if (in.getKey(keys.hookUp_A) && in.getKey(keys.hook_AB) && live) {
        halatsistemindir();
    } else if (in.getKey(keys.hookDown_B) && in.getKey(keys.hook_AB) && live && stopHook) {
        halatsistemkaldir();
    }
}

} // namespace game
