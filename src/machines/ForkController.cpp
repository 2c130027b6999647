#include "machines/ForkController.h"

#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/Slider.h"

namespace game {

namespace {

// value limited to [low, high]; with low above high the lower limit is tested first.
float limit(float value, float low, float high) {
    if (value < low) {
        return low;
    }
    if (value > high) {
        return high;
    }
    return value;
}

void setLocalIfChanged(eng::Node& node, eng::Vec3 position) {
    if (position != node.localPosition()) {
        node.setLocalPosition(position);
    }
}

} // namespace

void ForkController::onPhysicsStep() {
    if (!fork || !mast || !pos1 || !pos2 || !mastPos) {
        return; // scene error: nothing to drive
    }

    // Mast coupling: the fork's local height against the threshold's world height.
    const float threshold = mastPos->position().y;
    const float forkHeight = fork->localPosition().y;
    if (forkHeight >= threshold) {
        mastMoveTrue = true;
    }
    if (forkHeight <= threshold) {
        mastMoveTrue = false;
    }

    // Limits, before this step's move.
    const float lowest = pos1->localPosition().y;
    eng::Vec3 forkLocal = fork->localPosition();
    forkLocal.y = limit(forkLocal.y, lowest, pos2->localPosition().y);
    setLocalIfChanged(*fork, forkLocal);

    eng::Vec3 mastLocal = mast->localPosition();
    mastLocal.y = limit(mastLocal.y, lowest, mastPos->localPosition().y);
    mastLocal.z = mastPos->localPosition().z;
    setLocalIfChanged(*mast, mastLocal);

    // The lever's stops override the keys; between them the keys decide.
    const bool raiseKey = input().getKey(eng::KeyCode::PageUp);
    const bool lowerKey = input().getKey(eng::KeyCode::PageDown);
    bool up = raiseKey;
    bool down = lowerKey;
    if (_forkSlide) {
        const float lever = _forkSlide->value();
        if (lever == 0.f) {
            up = false;
            down = false;
        } else if (lever == 1.f) {
            up = true;
            down = false;
        } else if (lever == -1.f) {
            up = false;
            down = true;
        }
    }
    moveFork(up, down);
}

void ForkController::moveFork(bool up, bool down) {
    if (!fork || !mast) {
        return;
    }
    const float distance = speedTranslate * time().fixedDeltaTime();
    if (up) {
        fork->translate(eng::Vec3(0.f, distance, 0.f));
        if (mastMoveTrue) {
            mast->translate(eng::Vec3(0.f, distance, 0.f));
        }
    }
    if (down) {
        fork->translate(eng::Vec3(0.f, -distance, 0.f));
        if (mastMoveTrue) {
            mast->translate(eng::Vec3(0.f, -distance, 0.f));
        }
    }
}

} // namespace game
