/*
 * Picks one of two instructions from the guide arrow's isFinish flag, taking a missing arrow as
 * the pick-up step.
 */
#include "scenes/hud/ForkliftGoal.h"

#include "game/arrowDirection.h"
#include "platform/ui/Text.h"

namespace scenes {

void ForkliftGoal::onFrame() {
    const game::arrowDirection* arrow = game::arrowDirection::Instance.get();
    const int step = arrow != nullptr && arrow->isFinish ? 1 : 0;
    eng::Text* text = goal.get();
    // Without a text, shownStep_ stays unchanged, so the step is written once one is present.
    if (step == shownStep_ || text == nullptr) {
        return;
    }
    shownStep_ = step;
    text->text = step == 1 ? deliverWords : pickUpWords;
}

} // namespace scenes
