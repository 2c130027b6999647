/*
 * Turns its node each frame toward the object whose tag isFinish selects.
 */
#include "game/arrowDirection.h"

#include "platform/core/Engine.h"
#include "platform/core/Node.h"

namespace game {

void arrowDirection::onCreate() {
    Instance = this;
}

void arrowDirection::onFrame() {
    if (!target) {
        return;
    }
    // If no object has the tag, the previous target stays.
    if (eng::GameObject* tagged = engine().findWithTag(isFinish ? "Finish" : "Cargo")) {
        target = &tagged->node();
    }
    node().lookAt(target->position());
}

} // namespace game
